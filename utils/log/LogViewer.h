#pragma once

#include "utils/UtilsGlobal.h"

#include <QDockWidget>
#include <QPointer>
#include <QString>
#include <memory>

class QCloseEvent;
class QTimer;
class Ui_LogViewerUi;

namespace Utils {
namespace LoggingSystem {

class Log;

// A dock that shows a log file, then every published log line that matches the filter, coloured by
// level. The text can be saved to a file or cleared. Closing the dock only reports the wish
// (vAboutToClose); its owner decides.
class UTILS_EXPORT LogViewer : public QDockWidget
{
    Q_OBJECT

public:
    LogViewer(QWidget* parent, const QString& path);
    ~LogViewer() override;

signals:
    void emitAppendText(const QString& line);
    void vAboutToClose();

public slots:
    // Saves the shown text as UTF-8 to a file the user chooses, replacing it only when complete;
    // a failed write is reported to the user and returns false.
    bool vSaveAs();
    void vFilterChanged(const QString& filter);
    // Empties the view after the user confirms.
    void buttonClear();
    // Passes a published line on when it matches the filter (case-insensitive regular expression).
    void appendLog(const QString& line);

protected slots:
    void slotAppendText(const QString& line);
    // Moves the buffered lines into the view, one paragraph each, as plain text.
    void readBufer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui_LogViewerUi> m_poUi;
    QString m_oPath;
    QString m_oFilter;
    QPointer<Log> m_poLog;
    QString m_oBuffer;
    QTimer* m_poTimer;
};

} // namespace LoggingSystem
} // namespace Utils
