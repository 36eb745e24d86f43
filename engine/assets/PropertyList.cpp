/*
 * Converts between property-list XML and engine containers. Reading parses the text with pugixml,
 * steps inside the plist element and lets a Reader build the value tree recursively; writing walks
 * a tree with write() and writeDictionary(), which call each other, and saves the resulting
 * document as text. While reading, excessive depth fails the whole file, whereas an unknown
 * element is merely left out; while writing, a value that is too deep or of another kind is logged
 * and left out.
 */
#include "engine/assets/PropertyList.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Console.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

extern "C" {
#include <b64/cdecode.h>
}
#include <pugixml.hpp>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace engine {

namespace {

// Bounds the recursion, and so the stack use, in both directions. The root is depth 0, so depth
// 256 is still handled and 257 is not.
const int kMaxDepth = 256;

// Builds the value tree of one document. m_failed tells the two meanings of a null result apart:
// element skipped, or whole file refused. Each document needs a new Reader, since nothing resets
// the flag.
class Reader {
public:
    explicit Reader(const std::string& name) : m_name(name) {}

    // Nothing on a structural fault, which fails the whole file.
    Ref* value(const pugi::xml_node& node, int depth)
    {
        if (depth > kMaxDepth) {
            return fail("nested too deeply");
        }
        const char* kind = node.name();
        if (std::strcmp(kind, "dict") == 0) {
            return dictionary(node, depth);
        }
        if (std::strcmp(kind, "array") == 0) {
            return array(node, depth);
        }
        if (std::strcmp(kind, "string") == 0 || std::strcmp(kind, "date") == 0) {
            return String::create(node.text().get());
        }
        if (std::strcmp(kind, "data") == 0) {
            return String::create(decodeBase64(node.text().get()));
        }
        if (std::strcmp(kind, "integer") == 0) {
            return integer(node.text().get());
        }
        if (std::strcmp(kind, "real") == 0) {
            return Float::createWithExactValue(node.text().as_double());
        }
        if (std::strcmp(kind, "true") == 0 || std::strcmp(kind, "false") == 0) {
            return Bool::create(kind[0] == 't');
        }
        Console::log("PropertyList: %s: unknown element <%s> skipped", m_name.c_str(), kind);
        return nullptr;
    }

    bool failed() const { return m_failed; }

private:
    // Logs just the first reason; the null result lets callers return it directly.
    Ref* fail(const char* why)
    {
        if (!m_failed) {
            Console::log("PropertyList: %s: %s", m_name.c_str(), why);
        }
        m_failed = true;
        return nullptr;
    }

    // Pairs each key with the element after it. Of two keys in a row the later wins, and a value
    // without a key is built but dropped.
    Ref* dictionary(const pugi::xml_node& node, int depth)
    {
        Dictionary* result = Dictionary::create();
        std::string key;
        bool haveKey = false;
        for (const pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::strcmp(child.name(), "key") == 0) {
                key = child.text().get();
                haveKey = true;
                continue;
            }
            Ref* item = value(child, depth + 1);
            // Checked before item, because null alone may just mean a skipped element.
            if (m_failed) {
                return nullptr;
            }
            if (item && haveKey) {
                result->setObject(item, key);
            }
            // Cleared even for a skipped element, so its key cannot attach to the value that
            // follows.
            haveKey = false;
        }
        return result;
    }

    Ref* array(const pugi::xml_node& node, int depth)
    {
        Array* result = Array::create();
        for (const pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            Ref* item = value(child, depth + 1);
            if (m_failed) {
                return nullptr;
            }
            if (item) {
                result->addObject(item);
            }
        }
        return result;
    }

    // Trims blanks, then accepts only text that from_chars consumes to its end. " 42 " gives
    // Integer 42; 3000000000 lies beyond the int range and becomes a Float; "12abc" stops early,
    // and strtod makes it a Float of 12.
    static Ref* integer(const std::string& raw)
    {
        const char* const blanks = " \t\r\n";
        const size_t first = raw.find_first_not_of(blanks);
        const std::string text =
            first == std::string::npos ? "" : raw.substr(first, raw.find_last_not_of(blanks) + 1 - first);
        long long whole = 0;
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data(), end, whole);
        if (parsed.ec == std::errc() && parsed.ptr == end && whole >= INT_MIN && whole <= INT_MAX) {
            return Integer::create(static_cast<int>(whole));
        }
        return Float::createWithExactValue(std::strtod(text.c_str(), nullptr));
    }

    static std::string decodeBase64(const std::string& text)
    {
        // Four base64 characters yield at most three bytes, so a buffer as long as the text is
        // large enough: eight characters need six bytes at most. It is cut to the decoded length
        // afterwards.
        std::string out(text.size(), '\0');
        base64_decodestate state;
        base64_init_decodestate(&state);
        const int length = base64_decode_block(text.data(), static_cast<int>(text.size()), out.data(), &state);
        out.resize(static_cast<size_t>(length));
        return out;
    }

    std::string m_name;
    bool m_failed = false;
};

// to_chars ignores the locale, so the decimal point stays a point, and for floating-point values
// it gives the shortest text that reads back as the same value.
template <typename T>
std::string number(T value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void write(pugi::xml_node parent, const Ref* value, int depth);

void writeDictionary(pugi::xml_node parent, const Dictionary* dictionary, int depth)
{
    pugi::xml_node node = parent.append_child("dict");
    // An integer key 7 is written as the text 7, so reading the file back gives a string key
    // instead.
    for (const Dictionary::Element& element : *dictionary) {
        const std::string key = element.hasIntKey() ? number(element.getIntKey()) : element.getStrKey();
        node.append_child("key").text().set(key.c_str());
        write(node, element.getObject(), depth + 1);
    }
}

// Finds the kind by trying one dynamic_cast after another; a null value matches none of them and
// ends in the last log line.
void write(pugi::xml_node parent, const Ref* value, int depth)
{
    if (depth > kMaxDepth) {
        Console::log("PropertyList: value nested too deeply, not written");
    } else if (const Dictionary* dictionary = dynamic_cast<const Dictionary*>(value)) {
        writeDictionary(parent, dictionary, depth);
    } else if (const Array* array = dynamic_cast<const Array*>(value)) {
        pugi::xml_node node = parent.append_child("array");
        for (const Ref* item : *array) {
            write(node, item, depth + 1);
        }
    } else if (const String* text = dynamic_cast<const String*>(value)) {
        parent.append_child("string").text().set(text->getCString());
    } else if (const Integer* whole = dynamic_cast<const Integer*>(value)) {
        parent.append_child("integer").text().set(number(whole->getValue()).c_str());
    } else if (const Float* real = dynamic_cast<const Float*>(value)) {
        parent.append_child("real").text().set(number(real->getExactValue()).c_str());
    } else if (const Double* real = dynamic_cast<const Double*>(value)) {
        parent.append_child("real").text().set(number(real->getValue()).c_str());
    } else if (const Bool* flag = dynamic_cast<const Bool*>(value)) {
        parent.append_child(flag->getValue() ? "true" : "false");
    } else {
        Console::log("PropertyList: a value of no property-list kind is not written");
    }
}

} // namespace

Ref* PropertyList::readText(const std::string& text, const std::string& name)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        Console::log("PropertyList: %s: %s at byte %td", name.c_str(), parsed.description(), parsed.offset);
        return nullptr;
    }
    pugi::xml_node root = document.document_element();
    // A document may also start directly at its value; inside plist the first element counts, past
    // any other nodes.
    if (std::strcmp(root.name(), "plist") == 0) {
        root = root.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    }
    if (!root) {
        Console::log("PropertyList: %s: no value", name.c_str());
        return nullptr;
    }
    Reader reader(name);
    Ref* value = reader.value(root, 0);
    return reader.failed() ? nullptr : value;
}

Ref* PropertyList::readFile(const std::string& filename)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(filename);
    // An absolute name comes back from fullPathForFilename whether or not the file exists, so
    // existence is tested as well.
    if (path.empty() || !files->isFileExist(path)) {
        Console::log("PropertyList: %s not found", filename.c_str());
        return nullptr;
    }
    return readText(files->getStringFromFile(path), path);
}

Dictionary* PropertyList::dictionaryWithContentsOfFile(const std::string& filename)
{
    // Null when the file gave nothing or its root has another kind; dynamic_cast passes null
    // through.
    return dynamic_cast<Dictionary*>(readFile(filename));
}

Array* PropertyList::arrayWithContentsOfFile(const std::string& filename)
{
    return dynamic_cast<Array*>(readFile(filename));
}

std::string PropertyList::toText(const Ref* root)
{
    pugi::xml_document document;
    pugi::xml_node doctype = document.append_child(pugi::node_doctype);
    doctype.set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version").set_value("1.0");
    write(plist, root, 0);
    std::ostringstream stream;
    // The declaration is suppressed here and put in front by hand, which fixes its exact text,
    // including the encoding.
    document.save(stream, "\t", pugi::format_default | pugi::format_no_declaration);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + stream.str();
}

bool PropertyList::writeToFile(const Ref* root, const std::string& path)
{
    const std::string text = toText(root);
    // A partial write answers a smaller count and a file that cannot be opened -1, so only an
    // exact match is success.
    return FileUtils::getInstance()->writeStringToFile(text, path) == static_cast<long long>(text.size());
}

} // namespace engine
