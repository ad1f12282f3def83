#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QMovie;
class QProgressBar;
class QPushButton;
class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

// The small frameless window over the sensor window while the tag is worked: as the connect hint
// (the animation of the reader brought to the sensor, a close button, 350 progress steps) or as
// the write progress (140 steps; in the last 30 the transfer's completion text). Each step takes
// 5 ms of the event loop; at the last one the window hides.
class TornaSenderUi : public QDialog
{
    Q_OBJECT
public:
    static constexpr int nWriteSteps = 140;
    static constexpr int nConnectSteps = 350;

    explicit TornaSenderUi(QWidget* window);
    ~TornaSenderUi() override;

    void vShowWriting();
    void vShowConnecting();
    void vHideNow();
    // What the last steps of a write show.
    void vSetCompletionText(const QString& text) { m_oCompletion = text; }
    bool bWriting() const { return m_bWriting; }
    // The user closed the connect hint.
    bool bClosedByUser() const { return m_bClosedByUser; }

    QLabel* label() const { return m_poLabel; }
    QProgressBar* progressBar() const { return m_poBar; }
    QPushButton* closeButton() const { return m_poClose; }

protected:
    // A language change gives the label the text of what it shows in the new language.
    void changeEvent(QEvent* event) override;

private:
    void vRetranslate();
    void vRun(int steps);
    void vStep();

    QLabel* m_poLabel;
    QLabel* m_poMovieLabel;
    QMovie* m_poMovie;
    QProgressBar* m_poBar;
    QPushButton* m_poClose;
    QTimer* m_poStep;
    QString m_oCompletion;
    bool m_bWriting = false;
    // The label shows the completion text (the window's, already in its language).
    bool m_bCompletionShown = false;
    bool m_bClosedByUser = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin
