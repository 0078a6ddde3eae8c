/*
 * Runs poppler's command-line tools on a PDF and turns what they print into words, page counts and
 * document fields that tests can compare. Words come out with positions in millimetres and pages
 * counted from 0; the filters and the line builder then work on that vector alone, without opening
 * the file again. A tool that fails is recorded as a test failure and yields empty text, so the
 * readers go on to return empty or default results.
 */
#include "PdfReader.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace rezadiv::testing {

namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so an A4 side of 841.89 points becomes 297.0 mm.
constexpr double MillimetresPerPoint = 25.4 / 72.0;

QString RunPoppler(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait also returns false when the program could not be started, so a missing tool ends
    // here just like one that runs past 30 seconds, crashes or exits with a nonzero code.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed on " << arguments.join(' ').toStdString()
                      << ": " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString UnescapeXml(QString text) {
    text.replace("&quot;", "\"");
    text.replace("&apos;", "'");
    text.replace("&lt;", "<");
    text.replace("&gt;", ">");
    // Ampersands are decoded last so that nothing is decoded twice: &amp;lt; has to end as &lt;
    // and would become < if this ran first.
    text.replace("&amp;", "&");
    return text;
}

}  // namespace

std::vector<PdfWord> ReadPdfWords(const QString& path) {
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    const QString html = RunPoppler("pdftotext", {"-bbox", path, "-"});
    std::vector<PdfWord> words;
    // Each page's words follow its own <page> element.
    const QStringList pages = html.split(QStringLiteral("<page "));
    // Piece 0 is whatever precedes the first page element, so piece 1 is page 0. Empty output
    // splits into one empty piece and gives no words.
    for (qsizetype page = 1; page < pages.size(); ++page) {
        for (const auto& m : word.globalMatch(pages[page])) {
            words.push_back(
                {UnescapeXml(m.captured(5)), m.captured(1).toDouble() * MillimetresPerPoint,
                 m.captured(2).toDouble() * MillimetresPerPoint,
                 m.captured(3).toDouble() * MillimetresPerPoint,
                 m.captured(4).toDouble() * MillimetresPerPoint, static_cast<int>(page - 1)});
        }
    }
    return words;
}

PdfPages ReadPdfPages(const QString& path) {
    const QString info = RunPoppler("pdfinfo", {path});
    PdfPages pages;
    if (const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(info); m.hasMatch()) {
        pages.count = m.captured(1).toInt();
    }
    if (const auto m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
        m.hasMatch()) {
        pages.width = m.captured(1).toDouble() * MillimetresPerPoint;
        pages.height = m.captured(2).toDouble() * MillimetresPerPoint;
    }
    return pages;
}

PdfInfo ReadPdfInfo(const QString& path) {
    const QString info = RunPoppler("pdfinfo", {path});
    const auto field = [&info](const QString& key) {
        // Multiline mode lets ^ and $ match at each line of the output. The key goes into the
        // pattern unescaped, so it must hold no regex characters; a field that is not found comes
        // back empty.
        const QRegularExpression line("^" + key + R"(:\s+(.*)$)",
                                      QRegularExpression::MultilineOption);
        return line.match(info).captured(1).trimmed();
    };
    return {field("Title"), field("Creator")};
}

std::vector<PdfWord> WordsIn(const std::vector<PdfWord>& words, double left, double top,
                             double right, double bottom) {
    std::vector<PdfWord> inside;
    for (const PdfWord& w : words) {
        // The edges count as inside, and a word that starts in the box may run out of it to the
        // right or below.
        if (w.left >= left && w.left <= right && w.top >= top && w.top <= bottom) {
            inside.push_back(w);
        }
    }
    return inside;
}

QString JoinedText(const std::vector<PdfWord>& words) {
    QStringList texts;
    for (const PdfWord& w : words) {
        texts << w.text;
    }
    return texts.join(' ');
}

std::vector<PdfWord> OnPage(const std::vector<PdfWord>& words, int page) {
    std::vector<PdfWord> on;
    std::copy_if(words.begin(), words.end(), std::back_inserter(on),
                 [&](const PdfWord& w) { return w.page == page; });
    return on;
}

QStringList LinesOf(const std::vector<PdfWord>& words, int page) {
    std::vector<PdfWord> on = OnPage(words, page);
    std::stable_sort(on.begin(), on.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::abs(a.top - b.top) > 0.5 ? a.top < b.top : a.left < b.left;
    });
    QStringList lines;
    double top = -1.0;
    for (const PdfWord& w : on) {
        // The level compared is that of the line's first word, not the previous one, so a line
        // cannot drift: tops of 10.0, 10.4 and 10.8 in that order give two lines, split before
        // 10.8. The empty check lets the first word open a line whatever its top.
        if (lines.isEmpty() || std::abs(w.top - top) > 0.5) {
            lines << w.text;
            top = w.top;
        } else {
            lines.last() += ' ' + w.text;
        }
    }
    return lines;
}

bool HasLineWith(const QStringList& lines, const QString& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return line.contains(text); });
}

QString ReadPdfText(const QString& path) {
    // The encoding is requested by name because RunPoppler decodes the output as UTF-8.
    return RunPoppler("pdftotext", {"-enc", "UTF-8", path, "-"});
}

}  // namespace rezadiv::testing
