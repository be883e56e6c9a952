#include "hwsetup/panel/PanelFields.h"

#include "app/Str.h"
#include "screen/LedScreen.h"
#include "widgets/CommandResult.h"
#include "widgets/MessageBoxes.h"
#include "widgets/OptionLists.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace PanelFields {

namespace {

const char FreqItems[] = "2.0|2.5|3.0|3.5|4.0|4.5|5.0";
constexpr int MinDuty = 5;
constexpr int MaxDuty = 95;
constexpr int DutyStep = 5;
constexpr int MinBlanking = 5;
constexpr int MaxBlanking = 63;
constexpr double FreqTolerance = 1e-6;

} // namespace

void showItem(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

std::optional<int> chosenItem(const QComboBox* combo)
{
    const int index = combo->currentIndex();
    return index >= 0 ? std::optional(index) : std::nullopt;
}

void fillFreqCombo(QComboBox* combo)
{
    combo->clear();
    combo->addItems(QString(FreqItems).split('|'));
}

void showFreq(QComboBox* combo, double megahertz)
{
    int found = -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (std::abs(combo->itemText(i).toDouble() - megahertz) < FreqTolerance)
            found = i;
    }
    // The card may run at a frequency the list lacks; the box then offers its first, which "Setup" writes.
    combo->setCurrentIndex(std::max(found, 0));
}

std::optional<double> chosenFreq(const QComboBox* combo)
{
    return chosenItem(combo) ? std::optional(combo->currentText().toDouble()) : std::nullopt;
}

void fillDutyCombo(QComboBox* combo)
{
    combo->clear();
    for (int percent = MinDuty; percent <= MaxDuty; percent += DutyStep)
        combo->addItem(QString("%1%").arg(percent), percent);
}

void showDuty(QComboBox* combo, int percent)
{
    combo->setCurrentIndex(std::max(combo->findData(percent), 0));
}

std::optional<int> chosenDuty(const QComboBox* combo)
{
    return chosenItem(combo) ? std::optional(combo->currentText().section('%', 0, 0).toInt()) : std::nullopt;
}

void fillBlankingCombo(QComboBox* combo)
{
    fillNumberCombo(combo, MinBlanking, MaxBlanking, str::tr("Min"), str::tr("Max"));
}

void showBlanking(QComboBox* combo, int time)
{
    showItem(combo, time - MinBlanking);
}

std::optional<int> chosenBlanking(const QComboBox* combo)
{
    const std::optional<int> item = chosenItem(combo);
    return item ? std::optional(*item + MinBlanking) : std::nullopt;
}

int typedSize(const QLineEdit* edit, int old)
{
    bool number = false;
    const int typed = edit->text().toInt(&number);
    return number && typed > 0 ? typed : old;
}

void CommonBoxes::fill() const
{
    fillColorTypeCombo(color);
    fillFreqCombo(freq);
    fillBlankingCombo(blanking);
    fillDutyCombo(duty);
}

void CommonBoxes::show(const LedScreen& screen) const
{
    showItem(color, screen.getColorType() - 1);
    width->setText(QString::number(screen.getWidth()));
    height->setText(QString::number(screen.getHeight()));
    showFreq(freq, screen.getFreq());
    showBlanking(blanking, screen.getHideTime());
    showDuty(duty, screen.getDutyCycle());
}

void CommonBoxes::store(LedScreen& screen) const
{
    if (const auto item = chosenItem(color))
        screen.setColorType(*item + 1);
    screen.setWidth(typedSize(width, screen.getWidth()));
    screen.setHeight(typedSize(height, screen.getHeight()));
    if (const auto megahertz = chosenFreq(freq))
        screen.setFreq(*megahertz);
    if (const auto time = chosenBlanking(blanking))
        screen.setHideTime(*time);
    if (const auto percent = chosenDuty(duty))
        screen.setDutyCycle(*percent);
}

bool sendPanelParams(LedScreen& screen, QWidget* parent, bool suggestUsbDisk)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = screen.cmdUpdateParam(PanelGroup);
    QGuiApplication::restoreOverrideCursor();

    const QString text = !ok && suggestUsbDisk
                             ? str::tr("Parameters has saved, please update the parameters by U-Disk.")
                             : commandResultText(ok, screen);
    messageBox(ok, parent, str::tr("Setup"), text);
    return ok;
}

} // namespace PanelFields
