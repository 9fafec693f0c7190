#include "platform/docx/document.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <unordered_set>

#include "platform/core/message_box.h"
#include "platform/docx/blocks.h"
#include "platform/docx/package.h"
#include "platform/docx/package_parts.h"
#include "platform/docx/wordml.h"

namespace docx {

namespace {

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
constexpr const char* kCaption = "Ошибка при создании документа";
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
constexpr const char* kEmptyRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>";

bool Is(pugi::xml_node n, const char* name) {
    return std::strcmp(n.name(), name) == 0;
}

void Parse(pugi::xml_document& document, const std::string& bytes, const std::string& part) {
    const pugi::xml_parse_result r = document.load_buffer(bytes.data(), bytes.size(), kParseFlags);
    if (!r) throw Error("часть " + part + " не является правильным XML (" + r.description() + ")");
}

std::string FolderOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string RelationshipsOf(const std::string& part) {
    const std::string folder = FolderOf(part);
    return folder + "_rels/" + part.substr(folder.size()) + ".rels";
}

// The part a relationship target names, from the folder of its source.
std::string ResolveTarget(const std::string& folder, const std::string& target) {
    const std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> segments;
    std::size_t from = 0;
    for (;;) {
        const std::size_t slash = path.find('/', from);
        const std::string segment = path.substr(from, slash == std::string::npos ? slash : slash - from);
        if (segment == "..") {
            if (segments.empty()) throw Error("связь указывает за пределы пакета: " + target);
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    std::string out;
    for (const std::string& s : segments) out += (out.empty() ? "" : "/") + s;
    return out;
}

std::string ExtensionOf(const std::string& part) {
    const std::size_t dot = part.rfind('.');
    const std::size_t slash = part.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = part.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

pugi::xml_node RelationshipOfType(pugi::xml_node relationships, const char* type) {
    for (pugi::xml_node r : relationships.children("Relationship"))
        if (std::strcmp(r.attribute("Type").value(), type) == 0) return r;
    return {};
}

pugi::xml_node RelationshipById(pugi::xml_node relationships, const char* id) {
    for (pugi::xml_node r : relationships.children("Relationship"))
        if (std::strcmp(r.attribute("Id").value(), id) == 0) return r;
    return {};
}

// The content type a package's list gives a part: its override, else the
// default of its extension.
std::string ContentTypeOf(pugi::xml_node types, const std::string& part) {
    const std::string name = "/" + part;
    for (pugi::xml_node o : types.children("Override"))
        if (name == o.attribute("PartName").value()) return o.attribute("ContentType").value();
    const std::string ext = ExtensionOf(part);
    for (pugi::xml_node d : types.children("Default")) {
        std::string e = d.attribute("Extension").value();
        for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (e == ext) return d.attribute("ContentType").value();
    }
    return {};
}

void StylesUsed(pugi::xml_node node, std::set<std::string>& out) {
    for (pugi::xml_node n = node; n;) {
        if (Is(n, "w:pStyle") || Is(n, "w:rStyle") || Is(n, "w:tblStyle"))
            out.insert(n.attribute("w:val").value());
        // Walk the subtree of `node` in document order.
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != node && !n.next_sibling()) n = n.parent();
        if (n == node) break;
        n = n.next_sibling();
    }
}

bool IsPng(const std::string& bytes) {
    return bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0;
}

// A package read for its main document: the list of content types, the
// main part with its links and styles, parsed.
struct WordPackage {
    Package package;
    std::string mainPart, mainFolder, mainType, relationshipsPart, stylesPart;
    pugi::xml_document types, main, relationships, styles;
    bool hasStyles = false;

    pugi::xml_node Root() { return main.document_element(); }

    void Load(const std::string& bytes) {
        package = Package::FromZip(bytes);
        if (!package.Has("[Content_Types].xml")) throw Error("в пакете нет списка типов частей");
        Parse(types, package.Get("[Content_Types].xml"), "[Content_Types].xml");
        if (!package.Has("_rels/.rels")) throw Error("в пакете нет списка связей");
        pugi::xml_document packageRelationships;
        Parse(packageRelationships, package.Get("_rels/.rels"), "_rels/.rels");
        const pugi::xml_node office =
            RelationshipOfType(packageRelationships.child("Relationships"), parts::kRelOfficeDocument);
        if (!office) throw Error("в пакете нет основного документа");
        mainPart = ResolveTarget("", office.attribute("Target").value());
        mainFolder = FolderOf(mainPart);
        mainType = ContentTypeOf(types.child("Types"), mainPart);
        relationshipsPart = RelationshipsOf(mainPart);

        Parse(main, package.Get(mainPart), mainPart);
        if (!Is(Root(), "w:document") || std::strcmp(Root().attribute("xmlns:w").value(), wordml::kNsW) != 0)
            throw Error("документ записан не в словаре WordprocessingML с префиксом w");

        if (package.Has(relationshipsPart))
            Parse(relationships, package.Get(relationshipsPart), relationshipsPart);
        else
            relationships.load_string(kEmptyRelationships, kParseFlags);
        if (!relationships.child("Relationships")) throw Error("список связей документа поврежден");

        if (const pugi::xml_node r =
                RelationshipOfType(relationships.child("Relationships"), parts::kRelStyles)) {
            stylesPart = ResolveTarget(mainFolder, r.attribute("Target").value());
            if (package.Has(stylesPart)) {
                Parse(styles, package.Get(stylesPart), stylesPart);
                hasStyles = static_cast<bool>(styles.child("w:styles"));
            }
        }
    }
};

}  // namespace

struct Document::Impl : WordPackage {
    struct Entry {
        pugi::xml_node paragraph;
        std::string text;
    };

    pugi::xml_node body;
    std::unordered_set<std::string> styleIds;
    // The paragraphs of the main story whose text holds a '%', in document
    // order: the places where placeholders can be, kept up to date by every
    // edit so that a search never walks the whole document.
    std::vector<Entry> index;
    std::unordered_set<std::string> relationshipIds;
    int nextRelationship = 1;
    int nextDrawing = 1;
    int nextMedia = 1;
    int nextCopiedPart = 1;

    void Open(const std::string& bytes);
    void RebuildIndex();
    void DeclareNamespace(const std::string& prefix, const std::string& uri);
    std::string AddRelationship(const std::string& type, const std::string& target, bool external);
    void EnsureDefaultType(const std::string& extension, const std::string& type);
    void SetOverrideType(const std::string& part, const std::string& type);
    void AddStyle(pugi::xml_node style);
    void EnsureReportTableStyle();
    std::string NewPartName(const std::string& folder, const std::string& stem, const std::string& extension);

    // Runs `edit` on the occurrences of `needle` present now, in document
    // order (the first only when `firstOnly`), and keeps the index.
    template <class Edit>
    void ForEachOccurrence(std::string_view needle, bool firstOnly, Edit&& edit);
};

void Document::Impl::Open(const std::string& bytes) {
    Load(bytes);
    // The copy of a template is a document.
    if (mainType == parts::kMainTemplateType)
        SetOverrideType(mainPart, parts::kMainDocumentType);
    else if (mainType != parts::kMainDocumentType)
        throw Error("основная часть пакета не является документом Word (" + mainType + ")");
    body = Root().child("w:body");
    if (!body) throw Error("в документе нет тела");
    DeclareNamespace("r", wordml::kNsR);
    DeclareNamespace("wp", wordml::kNsWp);
    DeclareNamespace("a", wordml::kNsA);
    DeclareNamespace("pic", wordml::kNsPic);
    for (pugi::xml_node r : relationships.child("Relationships").children("Relationship"))
        relationshipIds.insert(r.attribute("Id").value());
    for (pugi::xml_node st : styles.child("w:styles").children("w:style"))
        styleIds.insert(st.attribute("w:styleId").value());

    // Drawing identifiers stay unique.
    struct Walker : pugi::xml_tree_walker {
        int largest = 0;
        bool for_each(pugi::xml_node& n) override {
            if (Is(n, "wp:docPr")) largest = std::max(largest, n.attribute("id").as_int());
            return true;
        }
    } walker;
    main.traverse(walker);
    nextDrawing = walker.largest + 1;
    RebuildIndex();
}

void Document::Impl::RebuildIndex() {
    std::vector<pugi::xml_node> paragraphs;
    wordml::CollectParagraphs(body, paragraphs);
    index.clear();
    for (pugi::xml_node p : paragraphs) {
        std::string text = wordml::Text(p);
        if (text.find('%') != std::string::npos) index.push_back({p, std::move(text)});
    }
}

template <class Edit>
void Document::Impl::ForEachOccurrence(std::string_view needle, bool firstOnly, Edit&& edit) {
    if (needle.empty()) return;
    // A placeholder with a '%' can only stand in an indexed paragraph; any
    // other text is looked for everywhere.
    const bool indexed = needle.find('%') != std::string_view::npos;
    std::vector<Entry> candidates;
    if (indexed) {
        candidates = std::move(index);
    } else {
        std::vector<pugi::xml_node> paragraphs;
        wordml::CollectParagraphs(body, paragraphs);
        for (pugi::xml_node p : paragraphs) candidates.push_back({p, wordml::Text(p)});
    }
    std::vector<Entry> kept;
    kept.reserve(candidates.size());
    bool done = false;
    for (Entry& entry : candidates) {
        if (done || entry.text.find(needle) == std::string::npos) {
            kept.push_back(std::move(entry));
            continue;
        }
        std::vector<pugi::xml_node> produced;
        pugi::xml_node current = entry.paragraph;
        std::string text = std::move(entry.text);
        std::size_t from = 0;
        while (current) {
            const std::size_t at = text.find(needle, from);
            if (at == std::string::npos) {
                produced.push_back(current);
                break;
            }
            wordml::Continuation next = edit(current, at, at + needle.size());
            produced.insert(produced.end(), next.finished.begin(), next.finished.end());
            current = next.paragraph;
            from = next.offset;
            if (firstOnly) {
                if (current) produced.push_back(current);
                done = true;
                break;
            }
            if (current) text = wordml::Text(current);
        }
        for (pugi::xml_node p : produced) {
            std::string t = wordml::Text(p);
            if (t.find('%') != std::string::npos) kept.push_back({p, std::move(t)});
        }
    }
    if (indexed) {
        index.clear();
        for (Entry& e : kept)
            if (e.text.find('%') != std::string::npos) index.push_back(std::move(e));
    } else {
        RebuildIndex();
    }
}

void Document::Impl::DeclareNamespace(const std::string& prefix, const std::string& uri) {
    const std::string name = "xmlns:" + prefix;
    pugi::xml_attribute a = Root().attribute(name.c_str());
    if (!a) {
        Root().append_attribute(name.c_str()).set_value(uri.c_str());
        return;
    }
    if (uri != a.value()) throw Error("префикс " + prefix + " занят другим пространством имен");
}

std::string Document::Impl::AddRelationship(const std::string& type, const std::string& target,
                                            bool external) {
    std::string id;
    do id = "rId" + std::to_string(nextRelationship++);
    while (relationshipIds.count(id));
    relationshipIds.insert(id);
    pugi::xml_node r = relationships.child("Relationships").append_child("Relationship");
    r.append_attribute("Id").set_value(id.c_str());
    r.append_attribute("Type").set_value(type.c_str());
    r.append_attribute("Target").set_value(target.c_str());
    if (external) r.append_attribute("TargetMode").set_value("External");
    return id;
}

void Document::Impl::EnsureDefaultType(const std::string& extension, const std::string& type) {
    pugi::xml_node list = types.child("Types");
    for (pugi::xml_node d : list.children("Default")) {
        std::string e = d.attribute("Extension").value();
        for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (e == extension) return;
    }
    pugi::xml_node d = list.prepend_child("Default");
    d.append_attribute("Extension").set_value(extension.c_str());
    d.append_attribute("ContentType").set_value(type.c_str());
}

void Document::Impl::SetOverrideType(const std::string& part, const std::string& type) {
    pugi::xml_node list = types.child("Types");
    const std::string name = "/" + part;
    for (pugi::xml_node o : list.children("Override"))
        if (name == o.attribute("PartName").value()) {
            o.attribute("ContentType").set_value(type.c_str());
            return;
        }
    pugi::xml_node o = list.append_child("Override");
    o.append_attribute("PartName").set_value(name.c_str());
    o.append_attribute("ContentType").set_value(type.c_str());
}

void Document::Impl::AddStyle(pugi::xml_node style) {
    const std::string id = style.attribute("w:styleId").value();
    if (!hasStyles || id.empty() || styleIds.count(id)) return;
    styles.child("w:styles").append_copy(style);
    styleIds.insert(id);
}

void Document::Impl::EnsureReportTableStyle() {
    if (!hasStyles || styleIds.count(kReportTableStyle)) return;
    pugi::xml_document style;
    style.load_string(parts::kReportTableStyle, kParseFlags);
    AddStyle(style.first_child());
}

std::string Document::Impl::NewPartName(const std::string& folder, const std::string& stem,
                                        const std::string& extension) {
    std::string name;
    do name = folder + stem + std::to_string(nextMedia++) + (extension.empty() ? "" : "." + extension);
    while (package.Has(name));
    return name;
}

namespace {

// The body of another document at a placeholder: its blocks without the
// section properties, with the parts its links name copied over and the
// styles it uses that the document lacks.
class SubDocument : public wordml::BlockSource {
  public:
    SubDocument(Document::Impl& target, const std::string& bytes) : target_(target) {
        sub_.Load(bytes);
        const pugi::xml_node root = sub_.Root();
        // The namespaces of the sub-document's content are declared in the
        // document (a prefix bound to two names is refused).
        for (pugi::xml_attribute a = root.first_attribute(); a; a = a.next_attribute()) {
            const std::string name = a.name();
            if (name.rfind("xmlns:", 0) == 0) target_.DeclareNamespace(name.substr(6), a.value());
        }
        if (const pugi::xml_attribute ignorable = root.attribute("mc:Ignorable"))
            MergeIgnorable(ignorable.value());
        for (pugi::xml_node c = root.child("w:body").first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element && !Is(c, "w:sectPr")) blocks_.push_back(c);
    }

    std::vector<pugi::xml_node> Write(pugi::xml_node parent, pugi::xml_node before,
                                      const wordml::Inherited&) override {
        std::vector<pugi::xml_node> written;
        for (pugi::xml_node block : blocks_) {
            pugi::xml_node copy =
                before ? parent.insert_copy_before(block, before) : parent.append_copy(block);
            Relink(copy);
            std::set<std::string> used;
            StylesUsed(copy, used);
            for (const std::string& id : used) CopyStyle(id, 0);
            written.push_back(copy);
        }
        return written;
    }

  private:
    void MergeIgnorable(const std::string& list) {
        pugi::xml_attribute own = target_.Root().attribute("mc:Ignorable");
        std::string merged = own ? own.value() : "";
        std::size_t from = 0;
        while (from < list.size()) {
            std::size_t end = list.find(' ', from);
            if (end == std::string::npos) end = list.size();
            const std::string prefix = list.substr(from, end - from);
            if (!prefix.empty() && (" " + merged + " ").find(" " + prefix + " ") == std::string::npos)
                merged += (merged.empty() ? "" : " ") + prefix;
            from = end + 1;
        }
        if (!own) own = target_.Root().append_attribute("mc:Ignorable");
        own.set_value(merged.c_str());
    }

    // Every link of the copied content (an attribute r:...) is made anew in
    // the document; the parts it names are copied.
    void Relink(pugi::xml_node node) {
        struct Walker : pugi::xml_tree_walker {
            SubDocument* self;
            bool for_each(pugi::xml_node& n) override {
                for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
                    if (std::strncmp(a.name(), "r:", 2) == 0) a.set_value(self->Link(a.value()).c_str());
                return true;
            }
        } walker;
        walker.self = this;
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
            if (std::strncmp(a.name(), "r:", 2) == 0) a.set_value(Link(a.value()).c_str());
        node.traverse(walker);
    }

    std::string Link(const std::string& id) {
        const auto known = links_.find(id);
        if (known != links_.end()) return known->second;
        const pugi::xml_node r = RelationshipById(sub_.relationships.child("Relationships"), id.c_str());
        if (!r) throw Error("связь " + id + " не описана");
        const std::string type = r.attribute("Type").value();
        const std::string target = r.attribute("Target").value();
        std::string newId;
        if (std::strcmp(r.attribute("TargetMode").value(), "External") == 0) {
            newId = target_.AddRelationship(type, target, true);
        } else {
            const std::string part = ResolveTarget(sub_.mainFolder, target);
            if (sub_.package.Has(RelationshipsOf(part)))
                throw Error("часть " + part + " со своими связями не переносится");
            const std::string extension = ExtensionOf(part);
            const std::string copy =
                target_.NewPartName(target_.mainFolder + "media/", "inserted", extension);
            target_.package.Set(copy, sub_.package.Get(part));
            const std::string contentType = ContentTypeOf(sub_.types.child("Types"), part);
            if (contentType.empty()) throw Error("у части " + part + " нет типа");
            if (!extension.empty() && contentType.rfind("image/", 0) == 0)
                target_.EnsureDefaultType(extension, contentType);
            else
                target_.SetOverrideType(copy, contentType);
            newId = target_.AddRelationship(type, copy.substr(target_.mainFolder.size()), false);
        }
        links_.emplace(id, newId);
        return newId;
    }

    void CopyStyle(const std::string& id, int depth) {
        if (depth > 20 || id.empty() || target_.styleIds.count(id)) return;
        for (pugi::xml_node s : sub_.styles.child("w:styles").children("w:style"))
            if (id == s.attribute("w:styleId").value()) {
                target_.AddStyle(s);
                for (const char* link : {"w:basedOn", "w:next", "w:link"})
                    CopyStyle(s.child(link).attribute("w:val").value(), depth + 1);
                return;
            }
    }

    Document::Impl& target_;
    WordPackage sub_;
    std::vector<pugi::xml_node> blocks_;
    std::map<std::string, std::string> links_;
};

class BlockList : public wordml::BlockSource {
  public:
    BlockList(const std::vector<Block>& blocks, int textWidth) : blocks_(blocks), textWidth_(textWidth) {}
    std::vector<pugi::xml_node> Write(pugi::xml_node parent, pugi::xml_node before,
                                      const wordml::Inherited& inherited) override {
        return wordml::WriteBlocks(parent, before, blocks_, &inherited, textWidth_);
    }

  private:
    const std::vector<Block>& blocks_;
    int textWidth_;
};

// A picture in a paragraph of its own, inline, its size on the page.
class PictureParagraph : public wordml::BlockSource {
  public:
    PictureParagraph(Document::Impl& target, const Picture& picture) : target_(target), picture_(picture) {}
    std::vector<pugi::xml_node> Write(pugi::xml_node parent, pugi::xml_node before,
                                      const wordml::Inherited& inherited) override {
        const std::string media = target_.NewPartName(target_.mainFolder + "media/", "image", "png");
        target_.package.Set(media, picture_.png);
        target_.EnsureDefaultType("png", "image/png");
        const std::string id =
            target_.AddRelationship(parts::kRelImage, media.substr(target_.mainFolder.size()), false);
        const int drawing = target_.nextDrawing++;

        // 36000 EMU a millimetre; 9525 EMU a pixel at 96 dots per inch.
        auto emu = [](double mm, int pixels) {
            const double v = mm > 0 ? mm * 36000.0 : pixels * 9525.0;
            return std::to_string(static_cast<long long>(std::llround(std::clamp(v, 9525.0, 2.0e8))));
        };
        const std::string cx = emu(picture_.widthMm, picture_.pixelWidth);
        const std::string cy = emu(picture_.heightMm, picture_.pixelHeight);
        const std::string name = "Рисунок " + std::to_string(drawing);
        const std::string xml =
            "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
            "<wp:extent cx=\"" +
            cx + "\" cy=\"" + cy +
            "\"/>"
            "<wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
            "<wp:docPr id=\"" +
            std::to_string(drawing) + "\" name=\"" + name +
            "\"/>"
            "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
            "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
            "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\" name=\"" +
            media.substr(media.rfind('/') + 1) +
            "\"/>"
            "<pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"" +
            id +
            "\"/>"
            "<a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
            "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" +
            cx + "\" cy=\"" + cy +
            "\"/></a:xfrm>"
            "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
            "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
        pugi::xml_document run;
        if (!run.load_string(xml.c_str())) throw Error("рисунок не описывается в XML");

        pugi::xml_node p = before ? parent.insert_child_before("w:p", before) : parent.append_child("w:p");
        if (pugi::xml_node pPr = inherited.ParagraphProperties()) p.append_copy(pPr);
        p.append_copy(run.first_child());
        return {p};
    }

  private:
    Document::Impl& target_;
    const Picture& picture_;
};

}  // namespace

Document::Document() = default;
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

bool Document::IsOpen() const {
    return static_cast<bool>(impl_);
}

int Document::NewDocument(const std::string& templatePath) {
    impl_.reset();
    if (!FileReadable(templatePath))
        return std::max(
            1, platform::MessageBox("Шаблон с именем " + templatePath + " не найден", kCaption, kErrorBox));
    auto impl = std::make_unique<Impl>();
    try {
        impl->Open(ReadFileBytes(templatePath));
    } catch (const Error& e) {
        return std::max(1, platform::MessageBox(
                               "Шаблон с именем " + templatePath + " не может быть прочитан: " + e.what(),
                               kCaption, kErrorBox));
    }
    impl_ = std::move(impl);
    return 0;
}

void Document::ReplaceText(std::string_view text, std::string_view placeholder) {
    if (!impl_) throw Error("документ не создан");
    impl_->ForEachOccurrence(placeholder, false, [&](pugi::xml_node p, std::size_t start, std::size_t end) {
        return wordml::ReplaceRange(p, start, end, text);
    });
}

int Document::InsertFileAt(const std::string& path, std::string_view placeholder) {
    if (!impl_) throw Error("документ не создан");
    if (!FileReadable(path))
        return std::max(
            1, platform::MessageBox("Файл Word с именем " + path + " не найден", kCaption, kErrorBox));
    // Nothing of a damaged file reaches the document: it is read whole
    // first, and the document is changed only after.
    std::unique_ptr<SubDocument> source;
    try {
        source = std::make_unique<SubDocument>(*impl_, ReadFileBytes(path));
    } catch (const Error& e) {
        return std::max(
            1, platform::MessageBox("Файл Word с именем " + path + " не может быть прочитан: " + e.what(),
                                    kCaption, kErrorBox));
    }
    impl_->ForEachOccurrence(placeholder, false, [&](pugi::xml_node p, std::size_t start, std::size_t end) {
        return wordml::InsertBlocks(p, start, end, *source);
    });
    return 0;
}

void Document::InsertTablesAt(std::vector<std::string>& lines, std::string_view placeholder) {
    if (!impl_) throw Error("документ не создан");
    const std::vector<Block> blocks = LinesToBlocks(lines);
    lines.clear();
    BlockList source(blocks, wordml::TextWidth(impl_->body));
    impl_->ForEachOccurrence(placeholder, true, [&](pugi::xml_node p, std::size_t start, std::size_t end) {
        if (blocks.empty()) return wordml::ReplaceRange(p, start, end, "");
        if (std::any_of(blocks.begin(), blocks.end(),
                        [](const Block& b) { return b.kind == Block::Kind::kTable; }))
            impl_->EnsureReportTableStyle();
        return wordml::InsertBlocks(p, start, end, source);
    });
}

void Document::PastePictureAt(const std::optional<Picture>& picture, std::string_view placeholder) {
    if (!impl_) throw Error("документ не создан");
    if (picture && !IsPng(picture->png)) throw Error("рисунок не в формате PNG");
    impl_->ForEachOccurrence(placeholder, true, [&](pugi::xml_node p, std::size_t start, std::size_t end) {
        if (!picture) return wordml::ReplaceRange(p, start, end, "");
        PictureParagraph source(*impl_, *picture);
        return wordml::InsertBlocks(p, start, end, source);
    });
}

std::string Document::SaveToBytes() const {
    if (!impl_) throw Error("документ не создан");
    Impl& d = *impl_;
    d.package.Set(d.mainPart, parts::Serialize(d.main));
    d.package.Set(d.relationshipsPart, parts::Serialize(d.relationships));
    d.package.Set("[Content_Types].xml", parts::Serialize(d.types));
    if (d.hasStyles) d.package.Set(d.stylesPart, parts::Serialize(d.styles));
    return d.package.ToZip();
}

void Document::SaveAs(const std::string& path) const {
    WriteFileAtomically(path, SaveToBytes());
}

std::vector<std::string> Document::ParagraphTexts() const {
    std::vector<std::string> texts;
    if (!impl_) return texts;
    std::vector<pugi::xml_node> paragraphs;
    wordml::CollectParagraphs(impl_->body, paragraphs);
    for (pugi::xml_node p : paragraphs) texts.push_back(wordml::Text(p));
    return texts;
}

}  // namespace docx
