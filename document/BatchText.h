#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "document/TextEncoding.h"

namespace rezadiv {

// How a batch file is written: UTF-8 (with or without the byte order mark of
// a spreadsheet) or a Russian spreadsheet's Windows-1251.
enum class BatchEncoding { Utf8, Utf8WithMark, Windows1251 };

// The text of a batch file, read in pieces so that a file of any length takes
// the same memory. The whole file is checked before the first piece is given
// out, so a file in neither encoding is refused before any row; standard
// input that cannot be read twice is kept in an unnamed temporary file for it.
class BatchText {
public:
    // Opens `path`, or standard input for "-", and checks its encoding.
    // Returns the text, or the problem in words.
    static std::variant<BatchText, std::string> Open(const std::string& path);

    BatchText(BatchText&&) noexcept;
    BatchText& operator=(BatchText&&) noexcept;
    ~BatchText();

    BatchEncoding Encoding() const { return encoding_; }

    // Replaces `piece` with the next piece of the text in UTF-8, without the
    // byte order mark. Returns false at the end; `error` is set when the file
    // could not be read.
    bool Next(std::string& piece, std::string& error);

private:
    BatchText() = default;

    int fd_ = -1;
    bool ownsFd_ = false;
    BatchEncoding encoding_ = BatchEncoding::Utf8;
    std::unique_ptr<Cp1251Decoder> decoder_;
    std::string raw_;
};

}  // namespace rezadiv
