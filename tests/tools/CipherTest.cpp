/*
 * Tests a stream that encrypts what is written to its base stream and decrypts what is read. Over
 * gives the same two strings to each one, so what one stream wrote another can read back.
 */
#include <gmock/gmock.h>

#include "content/QelSeekableAesStream.h"

namespace {

using engine::Bytes;
using engine::MemoryStream;
using QelEngineBase::QelSeekableAesStream;

QelSeekableAesStream Over(std::shared_ptr<MemoryStream> base) {
    return {std::move(base), "abcdefghijklmnopqrstuv", "cards.engine3d"};
}

// Zero bytes come out as the bare keystream. 24 of them reach into a second AES block of 16 bytes,
// so the step from block to block is covered too.
TEST(Cipher, GivesTheKnownKeystream) {
    std::string hex;
    for (const unsigned char byte : Over(std::make_shared<MemoryStream>(Bytes(24, '\0'))).ReadToEnd()) {
        hex += fmt::format("{:02x}", byte);
    }
    EXPECT_EQ(hex, "9f16ec1f63edff6b87dcb2579403a321cb1a252bb4f13561");
}

TEST(Cipher, ReadsBackFromAnyPositionAndLeavesTheRestOfTheBufferAlone) {
    Bytes plain;
    for (int i = 0; plain.size() < 10000; ++i) plain += std::to_string(i);
    const auto file = std::make_shared<MemoryStream>();
    Bytes written = plain;
    // Write encrypts the caller's buffer in place, hence the copy of `plain`.
    Over(file).Write(written);
    EXPECT_EQ(written, file->Contents());
    EXPECT_NE(written, plain);

    QelSeekableAesStream stream = Over(file);
    // The reads start inside a block, on its edge and just before one. The text is 10002 bytes
    // long, so the last read gets 12 bytes and must leave the other 52 of its buffer as dashes.
    for (const auto& [position, size] : {std::pair{5, 20}, {16, 1}, {4095, 4200}, {7, 9000}, {9990, 64}}) {
        Bytes buffer(size, '-');
        stream.Seek(position, engine::SeekOrigin::Begin);
        Bytes expected = plain.substr(position, size);
        EXPECT_EQ(stream.Read(buffer), expected.size());
        expected.resize(size, '-');
        EXPECT_EQ(buffer, expected) << "at " << position;
    }
}

TEST(Cipher, DisposeEndsTheStreamAndReleasesItsBaseUnlessToldNotTo) {
    for (const bool releasesBase : {true, false}) {
        const auto file = std::make_shared<MemoryStream>(Bytes(4, 'x'));
        QelSeekableAesStream stream = Over(file);
        stream.autoDisposeBaseStream = releasesBase;
        stream.Dispose();
        // A count of 1 means that only `file` still holds the base, so the stream has let go of
        // it.
        EXPECT_EQ(file.use_count() == 1, releasesBase);
        EXPECT_FALSE(stream.CanRead() || stream.CanSeek() || stream.CanWrite());
        Bytes buffer(4, '-');
        EXPECT_THROW(stream.Read(buffer), std::logic_error);
        EXPECT_THROW(stream.Write(buffer), std::logic_error);
    }
}

}  // namespace
