// The document layer: placeholders replaced by text, documents, tables and
// pictures in the main story, the staged table lines, the boxes of missing
// and damaged files, and saving.
#include "platform/docx/document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/docx/blocks.h"
#include "platform/docx/package.h"
#include "tests/docx_support/docx_test_util.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using docx_test::Body;
using docx_test::MakeDocx;
using docx_test::Outline;
using docx_test::WriteFile;

// Flags the error boxes for a missing or unreadable file are expected with: an OK button and the
// error icon.
constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
// Caption expected on the boxes for a missing template or a missing sub-document.
const char* const kCaption = "Ошибка при создании документа";

// One picture shared by every case that pastes one; the outline shows any picture as "[picture]".
docx::Picture SmallPicture() {
    return docx_test::TestPicture(20, 10, 40, 20);
}

// SetUp writes two sub-documents into the temporary folder before each test: sub.docx with the
// paragraphs "sub 1" and "sub 2", and table.docx holding only a one-cell table with "t". Tests
// script their expected message boxes on the boxes member.
class DocumentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(folder.File("sub.docx"), MakeDocx(Body({"sub 1", "sub 2"})));
        WriteFile(folder.File("table.docx"),
                  MakeDocx("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>t</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"));
    }
    // Rewrites template.dotx on every call, so each edge case gets a fresh document from the same
    // path.
    docx::Document Open(const std::vector<std::string>& blocks) {
        const std::string path = folder.File("template.dotx");
        WriteFile(path, MakeDocx(Body(blocks), true));
        docx::Document d;
        // 0 means the template opened; EXPECT rather than ASSERT lets the test go on and report
        // the outline as well.
        EXPECT_EQ(d.NewDocument(path), 0);
        return d;
    }
    docx_test::TempFolder folder;
    testing_support::ScriptedMessageBoxes boxes;
};

// One placeholder case: name labels failures, body is the template's blocks (plain text or raw
// paragraph XML), act runs against the opened document, and outline is the expected result.
struct EdgeCase {
    const char* name;
    std::vector<std::string> body;
    std::function<void(docx::Document&, const docx_test::TempFolder&)> act;
    std::vector<std::string> outline;
};

std::vector<EdgeCase> EdgeCases() {
    using D = docx::Document&;
    using F = const docx_test::TempFolder&;
    // Wraps staged lines into an act that inserts them at "%X"; the copy is captured and the
    // lambda is mutable because InsertTablesAt empties the vector it is given, as
    // AWideTableIsSplitRepeatingItsFirstColumn checks.
    auto lines = [](std::vector<std::string> staged) {
        return [staged](D d, F) mutable { d.InsertTablesAt(staged, "%X"); };
    };
    // An outer table whose only cell holds an inner table with "in %X", followed by an empty
    // paragraph; the outline shows that trailing paragraph as ¶.
    const std::string nested =
        "<w:tbl><w:tr><w:tc><w:tbl><w:tr><w:tc><w:p><w:r><w:t>in %X</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
        "<w:p/></w:tc></w:tr></w:tbl>";
    // A cell whose only content is the placeholder's paragraph; inserting table.docx there must
    // still leave a paragraph after the table, as the cell's last block.
    const std::string cell = "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>%X</w:t></w:r></w:p></w:tc></w:tr></w:tbl>";
    return {
        {"text replaces every occurrence",
         {"A %X B", "%X", "C %X"},
         [](D d, F) { d.ReplaceText("y", "%X"); },
         {"A y B", "y", "C y"}},
        {"a document replaces every occurrence, splitting its paragraph",
         {"A %X B", "%X", "C %X"},
         [](D d, F f) { EXPECT_EQ(d.InsertFileAt(f.File("sub.docx"), "%X"), 0); },
         {"A ", "sub 1", "sub 2", " B", "sub 1", "sub 2", "C ", "sub 1", "sub 2"}},
        {"a table goes to the first occurrence only",
         {"%X", "%X"},
         lines({"*-", "a|b", "*-"}),
         {"table([a][b])", "%X"}},
        {"a picture goes to the first occurrence only, in a paragraph of its own",
         {"x %X y", "%X"},
         [](D d, F) { d.PastePictureAt(SmallPicture(), "%X"); },
         {"x ", "[picture]", " y", "%X"}},
        {"text that brings the placeholder leaves it for a later call",
         {"%X"},
         [](D d, F) { d.ReplaceText("%X and %X", "%X"); },
         {"%X and %X"}},
        {"the later call replaces what the first brought",
         {"%X"},
         [](D d, F) {
             // The first call puts the placeholder back twice and leaves it unsearched; the second
             // call then finds and replaces both copies.
             d.ReplaceText("%X and %X", "%X");
             d.ReplaceText("z", "%X");
         },
         {"z and z"}},
        {"inserted text is never searched again",
         {"%X %X"},
         [](D d, F) { d.ReplaceText("%X%X", "%X"); },
         {"%X%X %X%X"}},
        {"staged lines: a table, then a paragraph",
         {"%X"},
         lines({"*-", "  N |  My ", "1 | 2.5", "*-", "note"}),
         {"table([N][My ] / [1][2.5])", "note"}},
        {"a marker line may carry more characters",
         {"%X"},
         lines({"*-----", "a|b", "*- end", "after"}),
         {"table([a][b])", "after"}},
        {"no staged lines: the placeholder only goes", {"before %X after"}, lines({}), {"before  after"}},
        {"short rows are padded", {"%X"}, lines({"*-", "a|b|c", "d", "*-"}), {"table([a][b][c] / [d][][])"}},
        {"the text after a picture starts a new line",
         {"%X%Y"},
         [](D d, F) {
             d.PastePictureAt(SmallPicture(), "%X");
             d.ReplaceText("caption", "%Y");
         },
         {"[picture]", "caption"}},
        {"no picture: the placeholder only goes",
         {"a %X b"},
         [](D d, F) { d.PastePictureAt(std::nullopt, "%X"); },
         {"a  b"}},
        {"a line feed starts a paragraph",
         {"a %X b"},
         [](D d, F) { d.ReplaceText("1\n2\n3", "%X"); },
         {"a 1", "2", "3 b"}},
        {"characters XML forbids go, blanks stay",
         {"%X"},
         [](D d, F) {
             // Split into separate literals because a hex escape takes every following hex digit:
             // "\x01b" would be one character. Control characters and \xff go, while the blanks
             // stay.
             d.ReplaceText(
                 "  a\x01"
                 "b\x0b c\xff\r  ",
                 "%X");
         },
         {"  ab c  "}},
        {"the search is case-sensitive", {"%x %X"}, [](D d, F) { d.ReplaceText("y", "%X"); }, {"%x y"}},
        {"an empty placeholder finds nothing", {"a"}, [](D d, F) { d.ReplaceText("y", ""); }, {"a"}},
        {"a placeholder split over runs",
         {"<w:p><w:r><w:t>a %PL</w:t></w:r><w:r><w:t>ACE</w:t></w:r>"
          "<w:r><w:t>HOLDER b</w:t></w:r></w:p>"},
         [](D d, F) { d.ReplaceText("v", "%PLACEHOLDER"); },
         {"a v b"}},
        {"a placeholder in a nested cell",
         {nested},
         [](D d, F) { d.ReplaceText("y", "%X"); },
         {"table([table([in y])¶])"}},
        {"a table alone in a cell keeps the cell ending in a paragraph",
         {cell},
         [](D d, F f) { EXPECT_EQ(d.InsertFileAt(f.File("table.docx"), "%X"), 0); },
         {"table([table([t])¶])"}},
        {"self-renewing slots never loop",
         {"%P", "%N"},
         [](D d, F) {
             // Each pass fills %P with a picture and then replaces %N with a caption, a new %P and
             // a new %N. The slots renew themselves but are never searched in the same call, so
             // each pass advances by exactly one picture.
             for (int i = 1; i <= 3; ++i) {
                 d.PastePictureAt(SmallPicture(), "%P");
                 d.ReplaceText("cap " + std::to_string(i) + "\n%P\n%N", "%N");
             }
             // The last two calls fill the slots that remain with a blank, which is why the
             // outline ends in two " " lines.
             d.ReplaceText(" ", "%P");
             d.ReplaceText(" ", "%N");
         },
         {"[picture]", "cap 1", "[picture]", "cap 2", "[picture]", "cap 3", " ", " "}},
    };
}

// Each case opens its own document, so no case sees another's changes; SCOPED_TRACE adds the case
// name to any failure.
TEST_F(DocumentTest, PlaceholderEdgeCases) {
    for (const EdgeCase& c : EdgeCases()) {
        SCOPED_TRACE(c.name);
        docx::Document d = Open(c.body);
        c.act(d, folder);
        EXPECT_EQ(Outline(d), c.outline);
    }
}

// The text takes the run properties where the match starts: a placeholder
// whose first letters are bold gives bold text, and the italic tail after it
// stays italic.
TEST_F(DocumentTest, ReplacedTextTakesTheRunPropertiesWhereTheMatchStarts) {
    // The placeholder spans three runs: bold "%PL", plain "ACE" and italic "HOLDER tail".
    docx::Document d =
        Open({"<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>%PL</w:t></w:r><w:r><w:t>ACE</w:t></w:r>"
              "<w:r><w:rPr><w:i/></w:rPr><w:t>HOLDER tail</w:t></w:r></w:p>"});
    d.ReplaceText("value", "%PLACEHOLDER");
    // Lists the saved runs as "props:text". The expected "b:value", "i: tail" shows that the plain
    // middle run is gone and the italic remainder is kept.
    pugi::xml_document x;
    docx_test::ParseMainPart(d.SaveToBytes(), x);
    std::vector<std::string> runs;
    for (pugi::xml_node r : x.child("w:document").child("w:body").child("w:p").children("w:r")) {
        // Bold is tested before italic, so a run with both properties is listed as "b".
        const std::string props = r.child("w:rPr").child("w:b")   ? "b"
                                  : r.child("w:rPr").child("w:i") ? "i"
                                                                  : "-";
        runs.push_back(props + ":" + r.child("w:t").text().get());
    }
    EXPECT_EQ(runs, (std::vector<std::string>{"b:value", "i: tail"}));
}

// "  x  |  y z |w" gives "x|y z|w": no blanks at the start of the line or
// around a separator; blanks inside a cell and at the end stay.
TEST(SqueezeSeparators, BlanksAroundSeparatorsGo) {
    // Blank-only and empty lines both give an empty string; consecutive separators are kept as
    // they are.
    const std::pair<const char*, const char*> cases[] = {
        {"  x  |  y z |w", "x|y z|w"},
        {"a | b ", "a|b "},
        {" |Элемент 1 |Элемент 2", "|Элемент 1|Элемент 2"},
        {"№ РСУ| Элемент 1", "№ РСУ|Элемент 1"},
        {"   ", ""},
        {"", ""},
        {"||", "||"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(docx::SqueezeSeparators(in, '|'), out) << in;
}

// 101 columns (a label and 100 elements) exceed Word's 63: the first table
// takes columns 0..62, the second the label column again with 63..100 (39).
TEST_F(DocumentTest, AWideTableIsSplitRepeatingItsFirstColumn) {
    // The header row starts with an empty label cell, then E1 to E100, while the values row holds
    // "L" and then i*10. Each row has 101 cells.
    std::string header, values = "L";
    for (int i = 1; i <= 100; ++i) {
        header.append("|E").append(std::to_string(i));
        values.append("|").append(std::to_string(i * 10));
    }
    // The "*-" lines open and close the table.
    std::vector<std::string> staged = {"*-", header, values, "*-"};
    docx::Document d = Open({"%T"});
    d.InsertTablesAt(staged, "%T");
    EXPECT_TRUE(staged.empty());

    pugi::xml_document x;
    docx_test::ParseMainPart(d.SaveToBytes(), x);
    std::vector<std::vector<std::string>> firstRows;
    std::vector<std::size_t> widths;
    // Every split table must carry the ReportTable style. Only the second row, the values, is
    // read, since next_sibling skips the header.
    for (pugi::xml_node t : x.child("w:document").child("w:body").children("w:tbl")) {
        EXPECT_STREQ(t.child("w:tblPr").child("w:tblStyle").attribute("w:val").value(), "ReportTable");
        std::vector<std::string> cells;
        for (pugi::xml_node tc : t.child("w:tr").next_sibling("w:tr").children("w:tc"))
            cells.push_back(tc.child("w:p").child("w:r").child("w:t").text().get());
        widths.push_back(cells.size());
        firstRows.push_back(cells);
    }
    // 63 + 39 = 102 cells, which is the 101 columns plus the repeated label. Column 62 holds 620,
    // and the second table's columns 1 and 38 hold 630 and 1000.
    ASSERT_EQ(widths, (std::vector<std::size_t>{63, 39}));
    EXPECT_EQ(firstRows[0][0], "L");
    EXPECT_EQ(firstRows[0][62], "620");
    EXPECT_EQ(firstRows[1][0], "L");
    EXPECT_EQ(firstRows[1][1], "630");
    EXPECT_EQ(firstRows[1][38], "1000");
}

// A missing template or sub-document: the box names the full path tried,
// nothing is inserted and the placeholder stays; a damaged file names its
// fault in the same way.
TEST_F(DocumentTest, MissingAndDamagedFilesShowTheirBoxes) {
    // A path that is never written.
    const std::string missing = folder.File("Tessavel.dotx");
    boxes.Expect("Шаблон с именем " + missing + " не найден", kCaption, kErrorBox);
    docx::Document none;
    // 1 means failure; the document stays closed.
    EXPECT_EQ(none.NewDocument(missing), 1);
    EXPECT_FALSE(none.IsOpen());

    // Starts like a zip but is not one. Only the start of the message is matched, since the rest
    // names the reader's fault.
    WriteFile(folder.File("damaged.dotx"), "PK not really a zip");
    boxes.ExpectContaining("Шаблон с именем " + folder.File("damaged.dotx") + " не может быть прочитан: ");
    docx::Document damaged;
    EXPECT_EQ(damaged.NewDocument(folder.File("damaged.dotx")), 1);
    EXPECT_FALSE(damaged.IsOpen());

    docx::Document d = Open({"a %X b"});
    boxes.Expect("Файл Word с именем " + folder.File("none.docx") + " не найден", kCaption, kErrorBox);
    EXPECT_EQ(d.InsertFileAt(folder.File("none.docx"), "%X"), 1);
    // A valid package whose main part is malformed XML (the w:t element is never closed); the box
    // names that part.
    WriteFile(folder.File("bad.docx"), MakeDocx("<w:p><w:r><w:t>unclosed</w:r></w:p>"));
    boxes.ExpectContaining("Файл Word с именем " + folder.File("bad.docx") +
                           " не может быть прочитан: часть word/document.xml");
    EXPECT_EQ(d.InsertFileAt(folder.File("bad.docx"), "%X"), 1);
    // Checks that every expected box was actually shown.
    boxes.VerifyAllShown();
    // Neither failed insertion touched the document.
    EXPECT_EQ(Outline(d), (std::vector<std::string>{"a %X b"}));
}

// The copy of a template is typed as a document, so that it opens as one.
TEST_F(DocumentTest, TheCopyOfATemplateIsADocument) {
    docx::Document d = Open({"x"});
    // The saved content types must declare the main part as a document and not as a template.
    const docx::Package p = docx::Package::FromZip(d.SaveToBytes());
    const std::string& types = p.Get("[Content_Types].xml");
    EXPECT_NE(types.find("wordprocessingml.document.main+xml"), std::string::npos);
    EXPECT_EQ(types.find("template.main+xml"), std::string::npos);
}

// A sub-document with a picture and a style of its own: the picture's part
// and link are copied under new names and the style comes along.
TEST_F(DocumentTest, AnInsertedDocumentBringsItsPicturesAndStyles) {
    // The sub-document: made by the layer itself from a paragraph in a style
    // the main document lacks.
    docx::Package sub = docx::Package::FromZip(
        MakeDocx(Body({"<w:p><w:pPr><w:pStyle w:val=\"Own\"/></w:pPr><w:r><w:t>own %P</w:t></w:r></w:p>"})));
    // Adds a style named Own, based on Heading2, that the main template does not define.
    std::string styles = sub.Get("word/styles.xml");
    styles.insert(styles.find("</w:styles>"),
                  "<w:style w:type=\"paragraph\" w:styleId=\"Own\"><w:name w:val=\"Own\"/>"
                  "<w:basedOn w:val=\"Heading2\"/></w:style>");
    sub.Set("word/styles.xml", styles);
    WriteFile(folder.File("own.docx"), sub.ToZip());
    {
        // The sub-document is reopened through the layer to paste a picture into it, and then
        // saved over itself.
        docx::Document s;
        ASSERT_EQ(s.NewDocument(folder.File("own.docx")), 0);
        s.PastePictureAt(SmallPicture(), "%P");
        s.SaveAs(folder.File("own.docx"));
    }

    // Two placeholders, both replaced, so the sub-document's content and picture appear twice.
    docx::Document d = Open({"%X", "%X"});
    ASSERT_EQ(d.InsertFileAt(folder.File("own.docx"), "%X"), 0);
    const std::string bytes = d.SaveToBytes();
    EXPECT_EQ(Outline(bytes), (std::vector<std::string>{"own ", "[picture]", "own ", "[picture]"}));

    const docx::Package out = docx::Package::FromZip(bytes);
    pugi::xml_document main, rels, st;
    docx_test::ParseMainPart(bytes, main);
    rels.load_string(out.Get("word/_rels/document.xml.rels").c_str());
    st.load_string(out.Get("word/styles.xml").c_str());
    int pictures = 0;
    // Each embedded picture's relationship id must resolve in the main part's relationships and
    // point to a part that exists under word/; the count of 2 shows that both copies are linked.
    for (pugi::xpath_node blip : main.select_nodes("//a:blip")) {
        const std::string id = blip.node().attribute("r:embed").value();
        const pugi::xpath_node rel = rels.select_node(("//Relationship[@Id='" + id + "']").c_str());
        ASSERT_TRUE(rel) << id;
        EXPECT_TRUE(out.Has("word/" + std::string(rel.node().attribute("Target").value())));
        ++pictures;
    }
    EXPECT_EQ(pictures, 2);
    EXPECT_TRUE(st.select_node("//w:style[@w:styleId='Own']"));
}

// Saving goes through a new file beside the target: a folder that does not
// exist fails with the fault and leaves nothing; a save over an older file
// replaces it and leaves no temporary file.
TEST_F(DocumentTest, SavingIsAtomic) {
    docx::Document d = Open({"x"});
    // A target in a folder that does not exist throws docx::Error, and the folder must not be
    // created.
    EXPECT_THROW(d.SaveAs(folder.File("missing/report.docx")), docx::Error);
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));

    // The old file holds the raw text "old". After saving, the folder must list only the four
    // known files, so no temporary file is left behind.
    WriteFile(folder.File("report.docx"), "old");
    d.SaveAs(folder.File("report.docx"));
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"report.docx", "sub.docx", "table.docx", "template.dotx"}));
    // Reopening the saved file shows the paragraph "x", so the old content was replaced.
    docx::Document again;
    ASSERT_EQ(again.NewDocument(folder.File("report.docx")), 0);
    EXPECT_EQ(again.ParagraphTexts(), (std::vector<std::string>{"x"}));
}

}  // namespace
