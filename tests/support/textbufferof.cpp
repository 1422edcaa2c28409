/*
 * Passes pointer and length on, so zero bytes within the text count.
 */
#include "textbufferof.h"

TextBuffer bufferOf(QByteArrayView bytes) {
    return TextBuffer::copyOf(std::string_view(bytes.data(), bytes.size()));
}
