#include "pages/media/LedImagePage.h"
#include "props/catalog/ResHelper.h"
#include "support/CompiledScreen.h"
#include "support/Printers.h"
#include "support/RecordingReceiver.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "text3d/Generator.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class Text3dOnTheCard : public ShellTest
{
};

TEST_F(Text3dOnTheCard, aGenerated3dPictureIsSentFrameByFrame)
{
    const QString folder = ResHelper::resFullPath(ResType::ImagePage, ResFrom::Generated3d);
    const QString name = "96x32_1212221530.gif";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QImage none;
    ASSERT_EQ(generate_impl((folder + name).toLocal8Bit().constData(), 96, 32, "Hi", "Liberation Sans", 900,
                            0, 0, 6, 5, 1, &none, 0x00FF00, 1),
              7);

    CompiledScreen sign(CardType(TestCards::Kind5).getCardClass());
    RunningCard card(TestCards::Kind5);
    RecordingReceiver user;
    card.attach(sign.screen);
    card.point(sign.screen);
    sign.screen.setTimeout(20000);
    sign.param.toDisk = false;
    sign.param.softwareVersion = 240;
    sign.param.receiver = &user;
    LedWindow& window = CompiledScreen::addWindow(sign.addProgram(), {0, 0, 96, 32});
    auto& page = *window.appendChild(std::make_unique<LedImagePage>());
    page.setImage({name, ResFrom::Generated3d, 1});

    ASSERT_TRUE(sign.write()) << sign.screen.getErrorText().toStdString();
    const auto content = card.state().content.value_or(cardreader::Content());
    const auto frames = content.programs.value(0).windows.value(0).pages.value(0).frames;
    ASSERT_EQ(frames.size(), 7);
    for (int i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].image, sign.atCardDepth(page.getFrame(i))) << i;
    EXPECT_NE(frames[0].image, frames[2].image) << "the flip does not move";
}

} // namespace
