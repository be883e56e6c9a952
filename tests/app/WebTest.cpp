#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/HttpGet.h"
#include "app/SystemUtils.h"
#include "app/Version.h"
#include "app/WebService.h"
#include "app/dialogs/DlgBugReport.h"
#include "app/dialogs/Updater.h"
#include "support/Files.h"
#include "support/HttpServer.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/StandInOpener.h"
#include "support/Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QUrlQuery>

#include <gmock/gmock.h>

namespace {

class Web : public ShellTest
{
protected:
    Web() { server.useAsWebService(); }

    /// Runs one download of \a path into "target", which holds "old" before; gives its result.
    bool download(const QString& path, int timeoutMs = 5000)
    {
        writeFile(target, "old");
        QSignalSpy ended(&request, &HttpGet::downloadEnd);
        if (!request.start(server.url(path), target, timeoutMs))
            return false;
        EXPECT_TRUE(ended.wait(10000));
        return ended.value(0).value(0).toBool();
    }

    HttpServer server;
    HttpGet request;
    const QString target = getTempDir() + "target";
};

TEST_F(Web, OnlyASuccessfulFinalResponseReplacesTheFile)
{
    server.serve("/file", "fresh");
    server.redirect("/moved", "/file");
    server.redirect("/gone", "/nowhere");

    EXPECT_TRUE(download("/moved"));
    EXPECT_EQ(readFile(target), "fresh");

    for (const char* path : {"/gone", "/nowhere"}) {
        EXPECT_FALSE(download(path)) << path;
        EXPECT_EQ(readFile(target), "old") << path;
        EXPECT_NE(request.getErrorString(), "") << path;
    }
}

TEST_F(Web, AStalledDownloadTimesOutAndKeepsTheOldFile)
{
    server.stall("/slow", "part of it");
    EXPECT_FALSE(download("/slow", 300));
    EXPECT_EQ(request.getErrorString(), "timed out.");
    EXPECT_EQ(readFile(target), "old");
}

TEST_F(Web, AnUnknownLengthGivesNoPercentage)
{
    server.respond("/open", [](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nbody without");
        QTimer::singleShot(100, &socket, [&socket] {
            socket.write(" a length");
            socket.disconnectFromHost();
        });
    });
    QSignalSpy percents(&request, &HttpGet::percentChanged);
    EXPECT_TRUE(download("/open"));
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(percents.first().value(0).toInt(), -1);
    for (const QList<QVariant>& percent : percents)
        EXPECT_GE(percent.value(0).toInt(), -1);
    EXPECT_EQ(readFile(target), "body without a length");
}

TEST(WebWithoutService, FailsAtOnceAndSendsNothing)
{
    const Shell shell;
    HttpServer server;
    HttpGet request;
    QSignalSpy ended(&request, &HttpGet::downloadEnd);
    ASSERT_TRUE(request.start(downloadAreaUrl("file"), getTempDir() + "nothing", 5000));
    ASSERT_TRUE(ended.wait(1000));
    EXPECT_FALSE(ended.value(0).value(0).toBool());
    EXPECT_TRUE(server.requests().isEmpty());
}

class Update : public Web
{
protected:
    void offer(int version, const QString& url = "https://example.org/get", const QString& language = "en")
    {
        server.serve(QString("/dlcfg/update/%1_%2.xml").arg(ProductName, getOsType()),
                     QString("<update><version>%1</version><url><en>%2</en></url>"
                             "<detail><%3>Version %1 is &lt;b&gt;out&lt;/b&gt;.</%3></detail></update>")
                         .arg(version)
                         .arg(url, language)
                         .toUtf8());
    }

    /// Checks by hand and waits for the check to end.
    void check()
    {
        ASSERT_TRUE(updater.checkUpdate(true));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !updater.isRunning(); }, 10000));
        QTest::qWait(50);
    }

    Updater updater;
};

TEST_F(Update, ANewerVersionIsOfferedAndTheSameIsTheLatest)
{
    offer(241);
    {
        ModalAnswers answers;
        answers.expect([](QDialog& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            EXPECT_EQ(box.text(), "Version 241 is <b>out</b>.");
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            box.button(QMessageBox::No)->click();
        });
        check();
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.isDone(); }));
    }
    offer(VersionNumber);
    {
        ModalAnswers answers;
        answers.expectMessage("Current version is the latest.");
        check();
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.isDone(); }));
    }
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].headers.value("user-agent"), "LumetraKve_2.4.1c(win32)");
}

TEST_F(Update, AYesOpensTheAddressAndLogsAFailureToOpenIt)
{
    offer(241);
    for (const int exitCode : {0, 3}) {
        StandInOpener opener;
        opener.endWith(exitCode);
        ModalAnswers answers;
        answers.expectMessage("Version 241", QMessageBox::Yes);
        check();
        ASSERT_TRUE(StandInOpener::waitForRuns());
        EXPECT_TRUE(answers.isDone()) << exitCode;
        EXPECT_EQ(opener.given(), QStringList("https://example.org/get")) << exitCode;
        EXPECT_EQ(Shell::logFileText().contains(" 9 open url failed:https://example.org/get\n"),
                  exitCode != 0)
            << exitCode;
    }
}

TEST_F(Update, ANewerVersionThatCannotBeFetchedEndsLikeAFailedCheck)
{
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "http://"}) {
        offer(241, url);
        const ModalAnswers noBox;
        check();
    }
    offer(241, "https://example.org/get", "chs");
    const ModalAnswers noBox;
    check();
}

TEST_F(Update, AnAutomaticCheckWaitsForItsPeriod)
{
    const QDate today = QDate::currentDate();
    Shell::configure("Update/checkSpan", "1");
    Shell::configure("Update/lastCheck", today.addDays(-6).toString("yyyy.MM.dd"));
    EXPECT_FALSE(updater.checkUpdate(false));
    Shell::configure("Update/checkSpan", "0");
    Shell::configure("Update/lastCheck", "2001.01.01");
    EXPECT_FALSE(updater.checkUpdate(false));
    Shell::configure("Update/checkSpan", "1");
    Shell::configure("Update/lastCheck", today.addDays(-7).toString("yyyy.MM.dd"));
    EXPECT_TRUE(updater.checkUpdate(false));
    EXPECT_EQ(getLastCheck(), today);
}

TEST_F(Update, AnUnreadableLastDayHoldsTheAutomaticCheckUntilACheckByHand)
{
    offer(VersionNumber);
    Shell::configure("Update/checkSpan", "1");
    Shell::configure("Update/lastCheck", "yesterday");
    EXPECT_FALSE(updater.checkUpdate(false));
    EXPECT_TRUE(server.requests().isEmpty());

    ModalAnswers answers;
    answers.expectMessage("Current version is the latest.");
    check();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.isDone(); }));
    EXPECT_EQ(getLastCheck(), QDate::currentDate());
}

class BugReport : public Web
{
protected:
    void write(const QString& comment, const QString& mail)
    {
        child<QPlainTextEdit>(dialog, "txt_body").setPlainText(comment);
        type(dialog, "edt_contact", mail);
    }

    QPushButton& ok() { return child<QPushButton>(dialog, "btn_ok"); }
    QLabel& error() { return child<QLabel>(dialog, "lb_err"); }

    DlgBugReport dialog;
};

TEST_F(BugReport, TheCommentArrivesWhole)
{
    server.serve("/bugreport.aspx", "ok");
    dialog.show();
    EXPECT_FALSE(ok().isEnabled());
    write("a&b #1 100% 中\nsecond line", "me+you@example.org");
    click(ok());
    EXPECT_FALSE(ok().isEnabled()) << "the same report again while the first is on its way";
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.result() == int(QDialog::Accepted); }, 10000));

    ASSERT_EQ(server.requests().size(), 1);
    const QUrlQuery query(server.requests()[0].url);
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "a&b #1 100% 中\nsecond line");
    EXPECT_EQ(query.queryItemValue("mail", QUrl::FullyDecoded), "me+you@example.org");
    EXPECT_EQ(query.queryItemValue("soft"), "Lumetra2.4.1c");
}

TEST_F(BugReport, ACommentEditedWhileTheReportIsOnItsWayIsSentInItsPlace)
{
    // The first report gets no answer; the one that replaces it does.
    server.respond("/bugreport.aspx", [this](QTcpSocket& socket) {
        if (server.requests().size() < 2)
            return;
        socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok");
        socket.disconnectFromHost();
    });
    dialog.show();
    write("frist", "");
    click(ok());
    EXPECT_FALSE(ok().isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 10000));

    child<QPlainTextEdit>(dialog, "txt_body").setPlainText("first");
    EXPECT_TRUE(ok().isEnabled());
    click(ok());
    EXPECT_FALSE(ok().isEnabled());
    EXPECT_EQ(error().text(), "...");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.result() == int(QDialog::Accepted); }, 10000));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(QUrlQuery(server.requests()[1].url).queryItemValue("body"), "first");
}

TEST_F(BugReport, AFailureIsShownAsPlainTextAndOkComesBack)
{
    server.respond("/bugreport.aspx", [](QTcpSocket& socket) {
        const QByteArray body = "<b>no</b>";
        socket.write("HTTP/1.1 500 <i>Broken</i>\r\nConnection: close\r\nContent-Length: 9\r\n\r\n" + body);
        socket.disconnectFromHost();
    });
    dialog.show();
    write("<b>bold</b>", "");
    click(ok());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ok().isEnabled(); }, 10000));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(error().text(), "...");
    EXPECT_THAT(error().text().toStdString(), testing::HasSubstr("&lt;i&gt;Broken"));
}

TEST(BugReportWithoutService, ARefusedStartShowsTheError)
{
    const Shell shell;
    DlgBugReport dialog;
    dialog.show();
    child<QPlainTextEdit>(dialog, "txt_body").setPlainText("comment");
    click(dialog, "btn_ok");
    EXPECT_TRUE(QTest::qWaitFor([&] { return child<QPushButton>(dialog, "btn_ok").isEnabled(); }, 5000));
    EXPECT_NE(child<QLabel>(dialog, "lb_err").text(), "...");
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
