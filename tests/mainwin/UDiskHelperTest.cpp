#include "mainwin/usb/UDiskHelper.h"
#include "support/FolderDrives.h"
#include "support/Printers.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(UDiskHelper, ReportsABurstOnceWithTheArrivalFirst)
{
    FolderDrives drives;
    const QString old = drives.plugIn("OLD");
    UDiskHelper helper;
    QString heard;
    QObject::connect(&helper, &UDiskHelper::sigUDiskPlugin, [&] { heard += '+'; });
    QObject::connect(&helper, &UDiskHelper::sigUDiskEject, [&] { heard += '-'; });

    drives.pullOut(old);
    const QString first = drives.plugIn("FIRST");
    drives.plugIn("SECOND");
    EXPECT_EQ(heard, "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard, "+-");

    drives.pullOut(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() > 2; }));
    EXPECT_EQ(heard, "+--");
}

TEST(UDiskHelper, EjectsOnlyARemovableDriveThatHasTakenItsData)
{
    FolderDrives drives;
    const QString stick = drives.plugIn("STICK");
    const QString disk = drives.plugIn("DISK", false);

    EXPECT_TRUE(ejectDrive({}));
    EXPECT_FALSE(ejectDrive(disk));
    EXPECT_FALSE(ejectDrive("/no/such/drive"));
    for (bool* fault : {&drives.flushFails, &drives.ejectFails}) {
        *fault = true;
        EXPECT_FALSE(ejectDrive(stick));
        *fault = false;
    }
    EXPECT_EQ(drives.removable().size(), 1);

    EXPECT_TRUE(ejectDrive(stick));
    EXPECT_EQ(drives.removable().size(), 0);
    EXPECT_EQ(drives.fixed().size(), 1);
}
