#pragma once

#include "morlix/MorlixGlobal.h"

#include <string>

namespace Morlix {

// How deeply the elements of an XML text nest, found by a flat scan of its tags (comments,
// CDATA sections, processing instructions and declarations are skipped). The XML reader of the
// property tree descends recursively, so a document nested thousands of levels deep would
// exhaust the stack: every reader checks the depth first and refuses such a document.
//
//   if (!Morlix::XmlNesting::bWithinLimit(text)) { ...refuse with a message... }
//
// The scan counts unclosed start tags; it is meant for the depth check only, not as a parser:
// a malformed document passes it and is then refused by the reader.
class MORLIX_EXPORT XmlNesting
{
public:
    // Far deeper than any catalogue or settings document of the program.
    static constexpr int MaxDepth = 256;

    // The deepest element nesting of the text; it stops counting once past `limit`.
    static int nDepth(const std::string& text, int limit = MaxDepth);
    static bool bWithinLimit(const std::string& text, int limit = MaxDepth);
    // The message for a refused document (`what` names it, e.g. a file path).
    static std::string oRefusal(const std::string& what, int limit = MaxDepth);
};

} // namespace Morlix
