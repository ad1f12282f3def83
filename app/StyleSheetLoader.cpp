#include "app/StyleSheetLoader.h"

#include "app/ProgramFolder.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QFile>

namespace AppCore {

QString StyleSheetLoader::oAskStyleFile(QWidget* parent)
{
    return Utils::Prompt::getOpenFileName(parent, QApplication::translate("MainWindow", "Open Style"),
                                          ProgramFolder::oStylesFolder(),
                                          QApplication::translate("MainWindow", "Style Files (*.css)"));
}

QString StyleSheetLoader::oReadStyleSheet(const QString& fileName)
{
    if (fileName.isEmpty())
        return QString();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}

void StyleSheetLoader::vApply(const QString& fileName)
{
    qApp->setStyleSheet(oReadStyleSheet(fileName));
}

} // namespace AppCore
