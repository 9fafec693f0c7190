// The two manuals rendered at build time: both lie beside the program, open
// as PDF documents and hold every heading of their Markdown sources.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>

#include "mainwindow/manual_files.h"

namespace {

// Turns every run of whitespace into one space and trims both ends, so "  Load\n cases " becomes
// "Load cases". Headings and PDF text pass through it alike, so line breaks in the PDF do not stop
// a match.
QString Squeezed(QString text) {
    return text.replace(QRegularExpression("\\s+"), " ").trimmed();
}

// If the source cannot be opened, this returns an empty list, which then fails the size assertion
// in the test. Each line that starts with '#' loses its leading '#' run and is squeezed, so "##
// Load cases" gives "Load cases".
QStringList HeadingsOf(const QString& markdownPath) {
    QFile file(markdownPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList headings;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
        if (line.startsWith('#')) headings << Squeezed(QString(line).remove(QRegularExpression("^#+")));
    return headings;
}

struct ManualCase {
    const char* name;
    const char* source;
    const char* pdf;
};

const ManualCase kManuals[] = {
    {"UserManual", "user-manual.md", mainwindow::kUserManualFile},
    {"Examples", "examples.md", mainwindow::kExamplesFile},
};

class ManualTest : public testing::TestWithParam<ManualCase> {};

TEST_P(ManualTest, RenderedBesideTheProgramWithEveryHeading) {
    const QStringList headings = HeadingsOf(QDir(VORNIK_MANUAL_SOURCES).filePath(GetParam().source));
    ASSERT_GT(headings.size(), 3) << "the source has its sections";

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(QDir(VORNIK_MANUAL_DIR).filePath(GetParam().pdf)), QPdfDocument::Error::None);
    ASSERT_GT(pdf.pageCount(), 1);
    QString text;
    // The space after each page keeps the last word of one page from running into the first word
    // of the next.
    for (int page = 0; page < pdf.pageCount(); ++page) text += pdf.getAllText(page).text() + " ";
    text = Squeezed(text);
    for (const QString& heading : headings) EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
}

// Each case's name field names its test instance, for example ".../UserManual".
INSTANTIATE_TEST_SUITE_P(Manuals, ManualTest, testing::ValuesIn(kManuals),
                         [](const testing::TestParamInfo<ManualCase>& i) { return std::string(i.param.name); });

}  // namespace
