#pragma once

#include "app/dialogs/Updater.h"
#include "model/LedProject.h"

#include <QWidget>

#include <memory>

class LedScreen;

namespace Ui {
class MobileMain;
}

/// The main window of the touch build: a phone-sized page of four large buttons (quick text, program
/// editing, search, tools) over a status line. It owns the two projects of this build, the full one whose
/// first screen every controller tool talks to, and the quick one that holds the quick text.
class MobileMain : public QWidget
{
    Q_OBJECT

public:
    explicit MobileMain(QWidget* parent = nullptr);
    ~MobileMain() override;

    /// The screen that searches, tools and sends talk to; never null.
    LedScreen& screen() const { return *m_screen; }
    LedProject& fullProject() { return m_prj_full; }
    LedProject& quickProject() { return m_prj_quick; }

    static QString fullProjectPath();
    static QString quickProjectPath();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_btn_prog_quick_clicked();
    void on_btn_tools_clicked();
    void on_cmb_lang_activated(int index);
    void on_btn_prog_adv_clicked();
    void on_lb_state_linkActivated(const QString& link);

private:
    void init();
    void at_btn_find_longPressed();
    void at_btn_find_shortPressed();
    void at_application_state_changed(Qt::ApplicationState state);

    void retranslate();
    void sizeToScreen();
    void fillLanguages();
    void loadProjects();
    void updateStateText(bool ok);
    void saveProjects();
    void readCardAtStart();
    void adoptReadBack();
    void useFirstScreen();

    std::unique_ptr<Ui::MobileMain> m_ui;
    LedProject m_prj_full;
    LedProject m_prj_quick;
    /// False while a file that could not be read lies where the project would be saved.
    bool m_fullSavable = true;
    bool m_quickSavable = true;
    LedScreen* m_screen = nullptr;
    Updater m_updater;
};
