#include "morlix/Globals.h"

#include <atomic>
#include <mutex>

namespace Morlix {

namespace {
std::mutex& languageMutex()
{
    static std::mutex m;
    return m;
}
std::string& languageCode()
{
    static std::string code = "en";
    return code;
}
std::atomic<bool> presentationMode{false};
} // namespace

void Globals::setLanguage(const std::string& code)
{
    std::lock_guard<std::mutex> lock(languageMutex());
    languageCode() = code;
}

std::string Globals::getLanguage()
{
    std::lock_guard<std::mutex> lock(languageMutex());
    return languageCode();
}

void Globals::vSetPresentationMode(bool on)
{
    presentationMode = on;
}

bool Globals::getPresentationMode()
{
    return presentationMode;
}

} // namespace Morlix
