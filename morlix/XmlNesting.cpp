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

} // namespace

int XmlNesting::nDepth(const std::string& text, int limit)
{
    int depth = 0;
    int deepest = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        i = text.find('<', i);
        if (i == std::string::npos)
            break;
        if (startsWith(text, i, "<!--")) {
            i = after(text, i + 4, "-->");
        } else if (startsWith(text, i, "<![CDATA[")) {
            i = after(text, i + 9, "]]>");
        } else if (startsWith(text, i, "<?")) {
            i = after(text, i + 2, "?>");
        } else if (startsWith(text, i, "<!") || startsWith(text, i, "</")) {
            if (text[i + 1] == '/' && depth > 0)
                --depth;
            i = after(text, i + 2, ">");
        } else {
            // A start tag: find its end outside quoted attribute values.
            char quote = 0;
            std::size_t j = i + 1;
            for (; j < text.size(); ++j) {
                const char c = text[j];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            // An empty element is a level of its own but holds nothing below it.
            if (depth + 1 > deepest) {
                deepest = depth + 1;
                if (deepest > limit)
                    return deepest;
            }
            const bool empty = j < text.size() && text[j - 1] == '/';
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
