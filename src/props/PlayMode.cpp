#include "props/PlayMode.h"

#include "app/Str.h"
#include "model/LedProgram.h"
#include "ui_PlayMode.h"

#include <QSignalBlocker>

namespace {

constexpr int MaxNameLength = 16;

/// What each play type sets the play time to when it is chosen, and whether the time can be changed.
struct PlayTypeChoice
{
    PlayType type;
    int playTime;
    bool timeEditable;
};

constexpr PlayTypeChoice PlayTypeChoices[] = {
    {PlayType::Normal, 60, false},
    {PlayType::Timing, 60, true},
    {PlayType::Remote, 60000, true},
};

} // namespace

PlayMode::PlayMode(ILedObj* program, QWidget* parent)
    : ProgramWidget(program, parent)
    , m_ui(std::make_unique<Ui::PlayMode>())
{
    setWindowFlags(Qt::Widget);
    m_ui->setupUi(this);
    m_ui->lb_name->setText(str::tr("Name") + ':');
    m_ui->rb_timing->setText(str::tr("Timing"));

    // Filling the fields writes nothing back: a stored value that a field cannot show stays as it is.
    const QSignalBlocker quietName(m_ui->edit_name);
    const QSignalBlocker quietTime(m_ui->sb_time);
    m_ui->edit_name->setMaxLength(MaxNameLength);
    m_ui->edit_name->setText(program->getName());

    LedProgram* const edited = this->program();
    m_ui->sb_time->setValue(edited->getPlayTime());
    switch (edited->getPlayType()) {
    case PlayType::Normal:
        m_ui->rb_default->setChecked(true);
        m_ui->sb_time->setEnabled(false);
        break;
    case PlayType::Timing:
        m_ui->rb_timing->setChecked(true);
        break;
    case PlayType::Remote:
        m_ui->rb_qz->setChecked(true);
        break;
    }
}

PlayMode::~PlayMode() = default;

void PlayMode::on_rb_default_clicked()
{
    choosePlayType(0);
}

void PlayMode::on_rb_timing_clicked()
{
    choosePlayType(1);
}

void PlayMode::on_rb_qz_clicked()
{
    choosePlayType(2);
}

void PlayMode::choosePlayType(int index)
{
    const PlayTypeChoice& choice = PlayTypeChoices[index];
    // A changed value reaches the program through on_sb_time_valueChanged.
    m_ui->sb_time->setValue(choice.playTime);
    m_ui->sb_time->setEnabled(choice.timeEditable);
    program()->setPlayType(choice.type);
    emit programPropertyChanged(false);
}

void PlayMode::on_sb_time_valueChanged(int seconds)
{
    program()->setPlayTime(static_cast<quint16>(seconds));
    emit programPropertyChanged(false);
}

void PlayMode::on_edit_name_textChanged(const QString& text)
{
    m_program->setName(text);
    emit programPropertyChanged(false);
}
