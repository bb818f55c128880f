/*
 * Implements seekable byte streams over memory and over a read-only file. Both keep their own
 * position and let SeekTarget turn an offset and an origin into a new one. A position may lie past
 * the end, so reading there yields nothing, and a write to memory there first fills the gap.
 */
#include "engine/base/Stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace engine {

Bytes Stream::ReadToEnd() {
    // The length is only an estimate of what Read will deliver. It is held at zero when the
    // position lies past the end, and the resize then drops what was not filled.
    Bytes bytes(std::max<int64_t>(Length() - Position(), 0), '\0');
    bytes.resize(Read(bytes));
    return bytes;
}

void Stream::SetLength(int64_t) {
    throw std::logic_error("this stream cannot be written");
}

int64_t Stream::SeekTarget(int64_t position, int64_t offset, SeekOrigin origin) const {
    const int64_t base = origin == SeekOrigin::Begin     ? 0
                         : origin == SeekOrigin::Current ? position
                                                         : Length();
    // Comparing with -base avoids adding first. From position 10, an offset of -10 gives 0 and -11
    // throws.
    if (offset < -base) throw std::out_of_range("seek before the start of a stream");
    return base + offset;
}

size_t MemoryStream::Read(std::span<char> buffer) {
    // Without this check, copy would throw for a position past the end.
    if (m_Position >= m_Bytes.size()) return 0;
    const size_t count = m_Bytes.copy(buffer.data(), buffer.size(), m_Position);
    m_Position += count;
    return count;
}

void MemoryStream::Write(std::span<char> buffer) {
    // Grows but never shrinks: with 10 bytes and position 8, writing 4 gives 12 bytes, while
    // writing 1 leaves 10. A gap before the position becomes zeros.
    m_Bytes.resize(std::max(m_Bytes.size(), m_Position + buffer.size()));
    std::ranges::copy(buffer, m_Bytes.data() + m_Position);
    m_Position += buffer.size();
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
    m_Position = SeekTarget(static_cast<int64_t>(m_Position), offset, origin);
    return static_cast<int64_t>(m_Position);
}

// The length is taken once, and before the file is opened, so a failure there leaves no descriptor
// behind.
FileStream::FileStream(const std::filesystem::path& path)
    : m_Length(static_cast<int64_t>(std::filesystem::file_size(path))),
      m_Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (m_Descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
}

FileStream::~FileStream() {
    close(m_Descriptor);
}

size_t FileStream::Read(std::span<char> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
        // pread takes the position as an argument, so Seek needs no system call. It may return
        // less than asked, hence the loop.
        const ssize_t count = pread(m_Descriptor, buffer.data() + done, buffer.size() - done, m_Position);
        if (count == 0) break;
        // A signal interrupted the call before it read anything, so it is simply repeated.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw std::system_error(errno, std::generic_category(), "cannot read a file");
        done += count;
        m_Position += count;
    }
    return done;
}

void FileStream::Write(std::span<char>) {
    throw std::logic_error("a file stream is read-only");
}

int64_t FileStream::Seek(int64_t offset, SeekOrigin origin) {
    return m_Position = SeekTarget(m_Position, offset, origin);
}

}  // namespace engine
