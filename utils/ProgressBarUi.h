#pragma once

#include "utils/UtilsGlobal.h"

#include <QObject>

class QWidget;

namespace Utils {

struct ProgressBarUiPrivate;

// Busy waiter: blocks the caller, with the GUI thread's events running, until the channel reports
// that one request identifier has finished. One waiter serves one wait.
//
// Connect the channel's emitFinished(unsigned int) to exit(unsigned int) before the request is
// appended, then call exec() with its identifier. A finish reported before exec() (also inside
// appendDataFrame itself) ends the wait at once.
class UTILS_EXPORT ProgressBarUi : public QObject
{
    Q_OBJECT
public:
    explicit ProgressBarUi(QWidget* parent);
    ~ProgressBarUi() override;

    void setShowUi(bool showUi);
    void setModal(bool modal);

    bool event(QEvent* event) override;

public slots:
    int exec(int identifier);
    void exit(unsigned int identifier);

private:
    ProgressBarUiPrivate* d;
};

} // namespace Utils
