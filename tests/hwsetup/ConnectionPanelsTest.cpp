#include "hwsetup/connection/DlgCommunication.h"
#include "hwsetup/connection/DlgPanelProperty.h"
#include "hwsetup/connection/MobileIpSetup.h"
#include "link/wire/HostPorts.h"
#include "screen/LedScreen.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/Ui.h"
#include "ui_DlgCommunication.h"
#include "ui_DlgPanelProperty.h"
#include "ui_MobileIpSetup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// A dialog built by the form alone, before a class sets its texts and icons.
template <typename Form>
std::unique_ptr<QDialog> builtBy()
{
    auto dialog = std::make_unique<QDialog>();
    Form().setupUi(dialog.get());
    return dialog;
}

/// The named widgets of \a names in the order in which Tab reaches them.
QStringList focusOrder(QWidget& dialog, const QStringList& names)
{
    QStringList order;
    for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog;
         widget = widget->nextInFocusChain()) {
        if (names.contains(widget->objectName()))
            order += widget->objectName();
    }
    return order;
}

bool shows(const QAbstractButton& button, const QString& picture)
{
    const QSize size(16, 16);
    return !button.icon().isNull()
           && button.icon().pixmap(size).toImage() == QIcon(picture).pixmap(size).toImage();
}

class ConnectionPanels : public testing::Test
{
protected:
    Shell m_shell;
    LedScreen m_screen;
};

TEST_F(ConnectionPanels, AddressIsStoredOnlyWhenItIsWhole)
{
    MobileIpSetup dialog(m_screen, nullptr);
    dialog.show();
    type(dialog, "edt_ip", "10.0.7");
    click(dialog, "btn_ok");
    EXPECT_TRUE(child<QLabel>(dialog, "lb_tip").text().contains("IP Address bad."));
    EXPECT_EQ(m_screen.getCardIp(), "192.168.1.252");

    type(dialog, "edt_ip", "10.0.7.09");
    type(dialog, "num_port", "6000");
    type(dialog, "num_id", "7");
    click(dialog, "btn_ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    const DlgCommunication panel(m_screen, nullptr);
    EXPECT_EQ(child<QLabel>(panel, "lb_ip_info").text(), "10.0.7.9");
    EXPECT_EQ(child<QLabel>(panel, "lb_port_info").text(), "6000");
    EXPECT_EQ(child<QLabel>(panel, "lb_panel_ip_info").text(), "7");
}

TEST_F(ConnectionPanels, SerialLineIsChosenFromThePortsPresent)
{
    const HostPorts::Override ports({}, {"ttyS0", "ttyUSB0"});
    MobileIpSetup dialog(m_screen, nullptr);
    dialog.show();
    click(dialog, "rb_com");
    EXPECT_FALSE(child(dialog, "edt_ip").isVisible());
    choose(dialog, "cmb_com", 1);
    choose(dialog, "cmb_baudrate", 0);
    click(dialog, "btn_ok");

    EXPECT_EQ(m_screen.getIoType(), IoTypeSerial);
    EXPECT_EQ(m_screen.getCommPort(), "ttyUSB0");
    EXPECT_EQ(m_screen.getCommBaudRate(), 9600);
}

TEST_F(ConnectionPanels, ASerialScreenOpensOnTheNetworkFieldsAndAnOddBaudRateOnTheFirst)
{
    m_screen.setIoType(IoTypeSerial);
    m_screen.setCommPort("ttyS1", 14400);
    MobileIpSetup dialog(m_screen, nullptr);
    dialog.show();
    EXPECT_TRUE(child(dialog, "edt_ip").isVisible());
    EXPECT_FALSE(child(dialog, "cmb_com").isVisible());
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_baudrate").currentText(), "9600");

    const DlgCommunication serial(m_screen, nullptr);
    EXPECT_EQ(child<QLabel>(serial, "lb_conn_info").text(), "Serial port");
    EXPECT_EQ(child<QLabel>(serial, "lb_ip_info").text(), "ttyS1");
    EXPECT_EQ(child<QLabel>(serial, "lb_port_info").text(), QString::number(m_screen.getDefBaud()));

    m_screen.setIoType(IoTypeTcp);
    const DlgCommunication tcp(m_screen, nullptr);
    EXPECT_EQ(child<QLabel>(tcp, "lb_conn_info").text(), "Ethernet");
    EXPECT_EQ(child<QLabel>(tcp, "lb_ip").text(), "IP Address:");
    EXPECT_EQ(child<QLabel>(tcp, "lb_port_info").text(), "5959");
}

TEST_F(ConnectionPanels, ColourAndNameAreWrittenAsTheyAreChosen)
{
    m_screen.setColorType(3);
    DlgPanelProperty panel(m_screen, nullptr);
    panel.show();
    EXPECT_EQ(child<QComboBox>(panel, "cmb_color").currentText(), "RGB");
    const QSignalSpy changed(&panel, &DlgPanelProperty::screenPropertyChanged);
    const QSignalSpy renamed(&panel, &DlgPanelProperty::nameChanged);

    choose(panel, "cmb_color", 0);
    EXPECT_EQ(m_screen.getColorType(), 1);
    EXPECT_EQ(changed, QList<QVariantList>{{false}});

    auto& name = child<QLineEdit>(panel, "edit_name");
    name.clear();
    QTest::keyClicks(&name, "Shop window north");
    EXPECT_EQ(m_screen.getName(), "Shop window nort");
    EXPECT_EQ(renamed.size(), 18);
}

TEST_F(ConnectionPanels, EmptiedSizeStaysAndImpossibleSizeShowsWhatWasTaken)
{
    DlgPanelProperty panel(m_screen, nullptr);
    panel.show();
    const QSignalSpy changed(&panel, &DlgPanelProperty::screenPropertyChanged);

    auto& width = child<QLineEdit>(panel, "edit_width");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&width, Qt::Key_Backspace);
    QTest::keyClick(&width, Qt::Key_Return);
    EXPECT_EQ(m_screen.getWidth(), 256);
    EXPECT_EQ(width.text(), "256");
    EXPECT_EQ(changed.size(), 0);

    type(panel, "edit_height", "99999");
    EXPECT_EQ(m_screen.getHeight(), 1024);
    EXPECT_EQ(child<QLineEdit>(panel, "edit_height").text(), "1024");
    EXPECT_EQ(changed, QList<QVariantList>{{true}});

    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(ConnectionPanels, ClassFollowsTheCardAndChoosingItAgainKeepsTheModel)
{
    m_screen.setCardType(CardType(quint16(0x9600)));
    DlgPanelProperty panel(m_screen, nullptr);
    EXPECT_EQ(child<QComboBox>(panel, "cmb_control").currentIndex(), 2);
    choose(panel, "cmb_control", 2);
    EXPECT_EQ(m_screen.getCardCode(), 0x9600);
    choose(panel, "cmb_control", 1);
    EXPECT_TRUE(m_screen.isRzSeries());
}

TEST_F(ConnectionPanels, TheFormsHaveTheirSizesTitlesIconsAndFocusOrder)
{
    const struct
    {
        const char* form;
        std::unique_ptr<QDialog> (*build)();
        QSize size;
        QStringList focus;
    } forms[] = {
        {"MobileIpSetup",
         builtBy<Ui::MobileIpSetup>,
         {215, 242},
         {"rb_net", "rb_com", "num_port", "edt_ip", "cmb_com", "cmb_baudrate", "num_id", "btn_ok",
          "btn_cancel"}},
        {"DlgCommunication", builtBy<Ui::DlgCommunication>, {480, 640}, {}},
        {"DlgPanelProperty",
         builtBy<Ui::DlgPanelProperty>,
         {480, 640},
         {"cmb_control", "cmb_color", "edit_height", "edit_width", "edit_name"}},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.form);
        const std::unique_ptr<QDialog> dialog = form.build();
        EXPECT_EQ(dialog->size(), form.size);
        EXPECT_EQ(dialog->windowTitle(), "Dialog");
        EXPECT_EQ(focusOrder(*dialog, form.focus), form.focus);
    }
    const std::unique_ptr<QDialog> ipSetup = builtBy<Ui::MobileIpSetup>();
    EXPECT_TRUE(shows(child<QPushButton>(*ipSetup, "btn_ok"), ":/ui/ok.png"));
    EXPECT_TRUE(shows(child<QPushButton>(*ipSetup, "btn_cancel"), ":/ui/cancel.png"));
}

} // namespace
