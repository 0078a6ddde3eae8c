#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace rezadiv::testing {

// A word of a PDF page as poppler finds it, in millimetres from the sheet's
// top-left corner.
struct PdfWord {
    QString text;
    double left;
    double top;
    double right;
    double bottom;
    int page = 0;  // counted from 0
};

struct PdfPages {
    int count = 0;
    double width = 0.0;  // of the first page, millimetres
    double height = 0.0;
};

// The words of every page of a PDF file, in reading order.
std::vector<PdfWord> ReadPdfWords(const QString& path);

PdfPages ReadPdfPages(const QString& path);

// The document information of a PDF file.
struct PdfInfo {
    QString title;
    QString creator;
};

PdfInfo ReadPdfInfo(const QString& path);

// The words whose top-left corner lies in the given box.
std::vector<PdfWord> WordsIn(const std::vector<PdfWord>& words, double left, double top,
                             double right, double bottom);

// The texts of `words` joined by single spaces.
QString JoinedText(const std::vector<PdfWord>& words);

// The words of one page.
std::vector<PdfWord> OnPage(const std::vector<PdfWord>& words, int page);

// The lines of a page as they stand on the sheet: words level within half a
// millimetre make a line, read from left to right; lines from the top down.
QStringList LinesOf(const std::vector<PdfWord>& words, int page);

bool HasLineWith(const QStringList& lines, const QString& text);

// The text of a PDF file as pdftotext reads it, in its reading order; pages
// are parted by form feeds.
QString ReadPdfText(const QString& path);

}  // namespace rezadiv::testing
