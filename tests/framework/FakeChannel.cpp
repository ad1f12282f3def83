#include "FakeChannel.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <regex>

FakeChannel::FakeChannel(Responder responder)
    : m_oResponder(std::move(responder))
{
    m_poWorker = new QObject;
    m_poWorker->moveToThread(&m_oThread);
    connect(&m_oThread, &QThread::finished, m_poWorker, &QObject::deleteLater);
    m_oThread.start();
}

FakeChannel::~FakeChannel()
{
    m_oThread.quit();
    m_oThread.wait();
}

int FakeChannel::appendDataFrame(DataFrame* frame)
{
    const unsigned int id = m_nNextId++;
    {
        QMutexLocker lock(&m_oMutex);
        if (m_bHold) {
            m_oHeld.emplace_back(frame, id);
            return int(id);
        }
    }
    QMetaObject::invokeMethod(m_poWorker, [this, frame, id]() { work(frame, id); }, Qt::QueuedConnection);
    return int(id);
}

void FakeChannel::work(DataFrame* frame, unsigned int id)
{
    for (DataSequence& step : *frame) {
        {
            QMutexLocker lock(&m_oMutex);
            m_oRequests.push_back(step.oRequest);
        }
        if (step.dTimeout <= 0)
            continue;
        const std::string answer = m_oResponder(step.oRequest);
        if (answer.empty())
            continue;
        bool matches = step.oExpectedAnswer.empty();
        if (!matches) {
            try {
                matches = std::regex_search(answer, std::regex(step.oExpectedAnswer));
            } catch (const std::regex_error&) {
                matches = false;
            }
        }
        step.oAnswer = answer;
        if (matches)
            step.nResult = 1;
    }
    emit emitFinished(id);
}

void FakeChannel::setHold(bool hold)
{
    QMutexLocker lock(&m_oMutex);
    m_bHold = hold;
}

void FakeChannel::releaseHeld()
{
    std::vector<std::pair<DataFrame*, unsigned int>> held;
    {
        QMutexLocker lock(&m_oMutex);
        held.swap(m_oHeld);
        m_bHold = false;
    }
    for (const auto& entry : held) {
        DataFrame* frame = entry.first;
        const unsigned int id = entry.second;
        QMetaObject::invokeMethod(m_poWorker, [this, frame, id]() { work(frame, id); }, Qt::QueuedConnection);
    }
}

std::vector<std::string> FakeChannel::requests() const
{
    QMutexLocker lock(&m_oMutex);
    return m_oRequests;
}

void FakeChannel::vSetPortSettings(const Morlix::PortSettings& settings)
{
    m_oSettings = settings;
}

Morlix::PortSettings* FakeChannel::poPortSettings()
{
    return &m_oSettings;
}

bool FakeChannel::bOpenConnection()
{
    return true;
}

void FakeChannel::vCloseConnection()
{
}
