// What every Eskar test program sets up once: English texts, no icon-loading noise and a prompt
// handler that records each message text and answers OK.
#pragma once

#include "morlix/Globals.h"
#include "utils/platform/Prompt.h"

#include <QLoggingCategory>
#include <QMessageBox>
#include <QStringList>

namespace EskarTest {

inline void vPrepareEskarTests(QStringList* prompts)
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
    Utils::Prompt::setHandler([prompts](const Utils::Prompt::Request& request) {
        *prompts << request.text;
        Utils::Prompt::Answer answer;
        answer.button = QMessageBox::Ok;
        return answer;
    });
}

} // namespace EskarTest
