#pragma once

#include <list>
#include <string>

namespace Utils {

// One step of a frame sequence: the request, the pattern its answer must contain and the
// matched answer. The DataFrameSender reads and writes the caller's records in place.
struct DataSequence
{
    std::string oRequest;         // bytes to send
    std::string oExpectedAnswer;  // regular expression (case-sensitive) the answer must contain
    std::string oAnswer;          // written by the sender: the text that matched the whole pattern
    int nTimeout = 0;             // milliseconds to wait for the answer
};

typedef std::list<DataSequence> DataSequenceList;

} // namespace Utils
