#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

// The bytes of a book, held once. Large buffers are asked for in huge pages: first touching fresh
// memory page by page costs more than filling it, so an inflated book goes straight in here and
// the text view keeps this very buffer.
class TextBuffer {
public:
    TextBuffer() = default;

    // Returns an empty buffer when the memory cannot be had.
    static TextBuffer allocate(std::size_t size);
    // A buffer holding a copy of the bytes; empty when the memory cannot be had.
    static TextBuffer copyOf(std::string_view bytes);

    // Gives the buffer a new size, keeping the bytes that fit; false, with the buffer as it was,
    // when the memory cannot be had. A large buffer moves by having its pages remapped, without a
    // copy.
    bool resize(std::size_t size);

    char* data() { return m_data.get(); }
    const char* data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    std::string_view view() const { return {m_data.get(), m_size}; }

private:
    struct Release {
        void operator()(char* data) const;
    };
    std::unique_ptr<char[], Release> m_data;
    std::size_t m_size = 0;
};
