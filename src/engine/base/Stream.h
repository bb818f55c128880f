#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/base/Files.h"

namespace engine {

enum class SeekOrigin { Begin, Current, End };

/// Seekable bytes. Failures throw. One thread at a time may use a stream.
class Stream {
public:
    virtual ~Stream() = default;

    /// Returns how many bytes were read: fewer than asked only at the end.
    virtual size_t Read(std::span<char> buffer) = 0;
    /// The buffer is not const, because a stream that enciphers does so in place.
    virtual void Write(std::span<char> buffer) = 0;
    /// Returns the new position, which may lie past the end but not before the start.
    virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;
    virtual int64_t Length() const = 0;
    /// Cuts the stream off, or fills it up with zeros.
    virtual void SetLength(int64_t length);
    virtual bool CanWrite() const { return false; }

    int64_t Position() { return Seek(0, SeekOrigin::Current); }
    Bytes ReadToEnd();

protected:
    int64_t SeekTarget(int64_t position, int64_t offset, SeekOrigin origin) const;
};

class MemoryStream : public Stream {
public:
    explicit MemoryStream(Bytes bytes = {}) : m_Bytes(std::move(bytes)) {}

    size_t Read(std::span<char> buffer) override;
    void Write(std::span<char> buffer) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    int64_t Length() const override { return static_cast<int64_t>(m_Bytes.size()); }
    void SetLength(int64_t length) override { m_Bytes.resize(length); }
    bool CanWrite() const override { return true; }

    const Bytes& Contents() const { return m_Bytes; }

private:
    Bytes m_Bytes;
    size_t m_Position = 0;
};

/// Reads a regular file.
class FileStream : public Stream {
public:
    explicit FileStream(const std::filesystem::path& path);
    FileStream(const FileStream&) = delete;
    ~FileStream() override;

    size_t Read(std::span<char> buffer) override;
    void Write(std::span<char> buffer) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    int64_t Length() const override { return m_Length; }

private:
    int64_t m_Length;
    int m_Descriptor;
    int64_t m_Position = 0;
};

}  // namespace engine
