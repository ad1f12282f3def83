#pragma once

#include "utils/DataSequence.h"
#include "utils/UtilsGlobal.h"

#include <QObject>
#include <string>

class QWidget;

namespace Utils {

struct DataFrameSenderPrivate;

// Works through a list of request steps one after another: hands each request to whoever is
// connected to vSendData, waits for the answer (vDataReceived) under the step's time-out, checks
// it against the step's pattern and stores the match. nStart blocks in a local event loop or
// behind the busy window until the list is done or a step fails.
//
// Answers should arrive through the event loop (queued connection or event). The list is the
// caller's and must outlive every run.
class UTILS_EXPORT DataFrameSender : public QObject
{
    Q_OBJECT
public:
    enum ErrorCause { NoError = 0, TimeOut = 1, AnswerMismatch = 2 };

    DataFrameSender(DataSequenceList* list, QWidget* parent);
    ~DataFrameSender() override;

    void setShowUi(bool showUi);
    bool isShowUi() const;

    int eErrorCause() const;
    bool bIsFinished() const;
    bool bSucceded() const;

signals:
    void vSendData(std::string data);
    void vFinished(bool success);

public slots:
    void vDataReceived(std::string data);
    // 1 when every step was answered as expected, 0 when a step failed.
    int nStart();

protected slots:
    void vTimeOut();

protected:
    void vSendNextFrame();
    void accept();
    void reject();

private:
    void vEndWait(int result);
    void vEnsureBusyWindow();
    void vEnsureTimer();

    DataFrameSenderPrivate* d;
};

} // namespace Utils
