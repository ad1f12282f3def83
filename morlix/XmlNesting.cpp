#include "morlix/XmlNesting.h"

#include <cstring>

namespace Morlix {

namespace {

// Compared character by character: at almost every tag the second character already differs, so
// this stays cheap over the catalogues' many thousand tags.
bool startsWith(const std::string& text, std::size_t at, const char* prefix)
{
    for (std::size_t k = 0; prefix[k] != '\0'; ++k) {
        if (at + k >= text.size() || text[at + k] != prefix[k])
            return false;
    }
    return true;
}

// The position just after `end` found from `from`, or the text's size when it is missing.
std::size_t after(const std::string& text, std::size_t from, const char* end)
{
    const std::size_t pos = text.find(end, from);
    return pos == std::string::npos ? text.size() : pos + std::strlen(end);
}

// The position just after the character `end` found from `from`, or the text's size when it is
// missing.
std::size_t afterChar(const std::string& text, std::size_t from, char end)
{
    if (from >= text.size())
        return text.size();
    const void* found = std::memchr(text.data() + from, end, text.size() - from);
    return found ? std::size_t(static_cast<const char*>(found) - text.data()) + 1 : text.size();
}

// The position of the '>' that ends the tag whose name begins at `from`, outside quoted attribute
// values, or the text's size when the tag is not closed. A quoted value is skipped whole by one
// search for its closing quote: the values are most of a catalogue's tag text.
std::size_t tagEnd(const std::string& text, std::size_t from)
{
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t j = from;
    while (j < size) {
        const char c = data[j];
        if (c == '>')
            return j;
        if (c == '"' || c == '\'') {
            const void* close = std::memchr(data + j + 1, c, size - j - 1);
            if (!close)
                return size;
            j = std::size_t(static_cast<const char*>(close) - data) + 1;
        } else {
            ++j;
        }
    }
    return size;
}

} // namespace

int XmlNesting::nDepth(const std::string& text, int limit)
{
    const char* data = text.data();
    const std::size_t size = text.size();
    int depth = 0;
    int deepest = 0;
    std::size_t i = 0;
    while (i < size) {
        const void* open = std::memchr(data + i, '<', size - i);
        if (!open)
            break;
        i = std::size_t(static_cast<const char*>(open) - data);
        // The character after '<' tells the kind of markup: one look instead of a comparison
        // with each kind's opening.
        const char kind = i + 1 < size ? data[i + 1] : '\0';
        if (kind == '!' && startsWith(text, i, "<!--")) {
            i = after(text, i + 4, "-->");
        } else if (kind == '!' && startsWith(text, i, "<![CDATA[")) {
            i = after(text, i + 9, "]]>");
        } else if (kind == '?') {
            i = after(text, i + 2, "?>");
        } else if (kind == '!' || kind == '/') {
            if (kind == '/' && depth > 0)
                --depth;
            i = afterChar(text, i + 2, '>');
        } else {
            // A start tag: find its end outside quoted attribute values.
            const std::size_t j = tagEnd(text, i + 1);
            // An empty element is a level of its own but holds nothing below it.
            if (depth + 1 > deepest) {
                deepest = depth + 1;
                if (deepest > limit)
                    return deepest;
            }
            const bool empty = j < size && data[j - 1] == '/';
            if (!empty)
                ++depth;
            i = j + 1;
        }
    }
    return deepest;
}

bool XmlNesting::bWithinLimit(const std::string& text, int limit)
{
    return nDepth(text, limit) <= limit;
}

std::string XmlNesting::oRefusal(const std::string& what, int limit)
{
    return what + ": the XML elements nest more than " + std::to_string(limit)
        + " levels deep; the document is not read.";
}

} // namespace Morlix
