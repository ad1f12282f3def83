#include "utils/DataFrameSender.h"

#include "utils/BusyWindow.h"

#include <QDialog>
#include <QEventLoop>
#include <QMetaType>
#include <QPointer>
#include <QRegExp>
#include <QTimer>
#include <QWidget>

namespace Utils {

struct DataFrameSenderPrivate
{
    DataSequenceList* m_poList = nullptr;
    DataSequenceList::iterator m_oCurrent;
    bool m_bSucceeded = false;
    bool m_bFinished = true;
    bool m_bShowUi = false;
    // The timer and the busy window are children of the parent widget, which may go first.
    QPointer<QWidget> m_poParent;
    QPointer<QTimer> m_poTimer;
    QPointer<QDialog> m_poBusyWindow;
    QEventLoop* m_poLoop = nullptr;
    int m_eErrorCause = DataFrameSender::NoError;
    // How the run ended, for a run that ended before nStart began to wait.
    int m_nWaitResult = 0;
    bool m_bWaiting = false;
};

DataFrameSender::DataFrameSender(DataSequenceList* list, QWidget* parent)
    : QObject(nullptr), d(new DataFrameSenderPrivate)
{
    qRegisterMetaType<std::string>("std::string");
    d->m_poList = list;
    if (list)
        d->m_oCurrent = list->begin();
    d->m_poParent = parent;
    vEnsureTimer();
    setShowUi(false);
}

DataFrameSender::~DataFrameSender()
{
    d->m_poList = nullptr;
    delete d->m_poBusyWindow;
    delete d->m_poLoop;
    delete d->m_poTimer;
    delete d;
}

void DataFrameSender::setShowUi(bool showUi)
{
    if (showUi) {
        vEnsureBusyWindow();
        delete d->m_poLoop;
        d->m_poLoop = nullptr;
    } else {
        delete d->m_poBusyWindow;
        if (!d->m_poLoop)
            d->m_poLoop = new QEventLoop;
    }
    d->m_bShowUi = showUi;
}

bool DataFrameSender::isShowUi() const
{
    return d->m_bShowUi;
}

int DataFrameSender::eErrorCause() const
{
    return d->m_eErrorCause;
}

bool DataFrameSender::bIsFinished() const
{
    return d->m_bFinished;
}

bool DataFrameSender::bSucceded() const
{
    return d->m_bSucceeded;
}

int DataFrameSender::nStart()
{
    if (!d->m_poList) {
        d->m_bFinished = true;
        return 1;
    }
    d->m_bFinished = false;
    d->m_eErrorCause = NoError;
    d->m_nWaitResult = 0;
    vSendNextFrame();
    // The list was already done, or a receiver answered synchronously and ended the run before
    // the wait began: a wait now would never end.
    if (d->m_bFinished)
        return d->m_nWaitResult;

    d->m_bWaiting = true;
    int result = 0;
    if (d->m_bShowUi) {
        vEnsureBusyWindow();
        result = d->m_poBusyWindow->exec();
    } else {
        result = d->m_poLoop->exec();
    }
    d->m_bWaiting = false;
    return result == 1 ? 1 : 0;
}

void DataFrameSender::vSendNextFrame()
{
    if (!d->m_poList || d->m_bFinished)
        return;
    if (d->m_oCurrent == d->m_poList->end()) {
        d->m_bFinished = true;
        accept();
        return;
    }
    vEnsureTimer();
    d->m_poTimer->setInterval(d->m_oCurrent->nTimeout);
    const DataSequenceList::iterator sent = d->m_oCurrent;
    emit vSendData(sent->oRequest);
    // A receiver may have answered synchronously and moved the run on already.
    if (!d->m_bFinished && d->m_oCurrent == sent)
        d->m_poTimer->start();
}

void DataFrameSender::vDataReceived(std::string data)
{
    if (!d->m_poList || d->m_bFinished || d->m_oCurrent == d->m_poList->end())
        return;
    if (d->m_poTimer)
        d->m_poTimer->stop();

    QRegExp pattern(QString::fromStdString(d->m_oCurrent->oExpectedAnswer), Qt::CaseSensitive);
    if (pattern.indexIn(QString::fromStdString(data), 0) == -1) {
        d->m_bFinished = true;
        d->m_bSucceeded = false;
        d->m_eErrorCause = AnswerMismatch;
        reject();
        return;
    }
    d->m_oCurrent->oAnswer = pattern.cap(0).toLatin1().toStdString();
    d->m_bSucceeded = true;
    d->m_eErrorCause = NoError;
    ++d->m_oCurrent;
    vSendNextFrame();
}

void DataFrameSender::vTimeOut()
{
    if (d->m_bFinished)
        return;
    d->m_bSucceeded = false;
    d->m_bFinished = true;
    d->m_eErrorCause = TimeOut;
    reject();
}

void DataFrameSender::vEnsureTimer()
{
    if (d->m_poTimer)
        return;
    d->m_poTimer = new QTimer(d->m_poParent);
    d->m_poTimer->setSingleShot(true);
    connect(d->m_poTimer, &QTimer::timeout, this, &DataFrameSender::vTimeOut);
}

void DataFrameSender::vEnsureBusyWindow()
{
    if (d->m_poBusyWindow)
        return;
    d->m_poBusyWindow = BusyWindow::poCreate(d->m_poParent);
    d->m_poBusyWindow->setWindowModality(Qt::WindowModal);
}

void DataFrameSender::accept()
{
    vEndWait(1);
}

void DataFrameSender::reject()
{
    vEndWait(0);
}

void DataFrameSender::vEndWait(int result)
{
    d->m_nWaitResult = result;
    if (!d->m_bWaiting)
        return;
    if (d->m_bShowUi && d->m_poBusyWindow)
        result == 1 ? d->m_poBusyWindow->accept() : d->m_poBusyWindow->reject();
    else if (d->m_poLoop)
        d->m_poLoop->exit(result);
}

} // namespace Utils
