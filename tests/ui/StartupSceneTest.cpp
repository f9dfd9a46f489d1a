// SPDX-License-Identifier: GPL-3.0-or-later
// A saved picture named on the command line: opened once Weiter closes the
// intro, as "Szene öffnen…" opens it, or refused with the reader's reason.
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "FormFixture.h"
#include "SceneControls.h"
#include "SheetImage.h"
#include "StartupScene.h"
#include "Worksheet.h"

namespace brovantik {
namespace {

class StartupSceneTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        initialRecord = CurrentRecord(*form);
        initialPicture = SheetImage(form->Sheet());
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // The renderer writes the saved picture, independently of the window.
    void RenderSaved(const QStringList& options)
    {
        QProcess render;
        render.start(QStringLiteral(BROVANTIK_RENDER),
                     options + QStringList{"--out", Path("saved.png"), "--svg", Path("saved.svg")});
        ASSERT_TRUE(render.waitForFinished(120000));
        ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    }

    // A fresh window started with path on its command line.
    void StartWith(const QString& path)
    {
        form = std::make_unique<TMainWindow>();
        new TStartupScene(*form, path);
        runsEnded = 0;
        form->Hooks.RunEnded.push_back([this](TRunResult) { ++runsEnded; });
        form->show();
        QCoreApplication::processEvents();
    }

    // Handles events until a run has ended, or two minutes long.
    void WaitForRun() { (void)QTest::qWaitFor([this] { return runsEnded > 0; }, 120000); }

    // Handles what is queued, and what that queues in turn: all that the
    // window would do by itself, on any machine.
    static void HandlePendingEvents()
    {
        for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
    }

    QMessageBox* Message() const
    {
        QDialog* open = RoomsOf(*form).Worksheet->OpenDialog();
        return qobject_cast<QMessageBox*>(open);
    }

    QTemporaryDir dir;
    TSceneRecord initialRecord;
    QImage initialPicture;
    int runsEnded = 0;
};

TEST_F(StartupSceneTest, SavedPictureIsTracedOnceWeiterClosesTheIntro)
{
    RenderSaved({"--left", "sphere", "--right", "plate", "--ly", "-40", "--rx", "60", "--runits", "50",
                 "--updown", "4", "--gray", "0", "--bg", "3"});
    const QImage expected = QImage(Path("saved.png")).convertToFormat(QImage::Format_RGB32);
    for (const char* name : {"saved.png", "saved.svg"}) {
        SCOPED_TRACE(name);
        StartWith(Path(QString::fromLatin1(name)));
        // Behind the intro nothing has changed yet.
        HandlePendingEvents();
        EXPECT_EQ(CurrentRecord(*form), initialRecord);
        EXPECT_EQ(runsEnded, 0);
        PressWeiter();
        WaitForRun();
        ASSERT_EQ(runsEnded, 1) << "no run after Weiter";
        EXPECT_EQ(form->LastRunResult(), rrCompleted);
        EXPECT_EQ(SheetImage(form->Sheet()), expected) << "not the renderer's picture of the saved scene";
        EXPECT_EQ(Message(), nullptr);

        // Info and Weiter again: the scene is not opened a second time.
        form->InfoButton->click();
        PressWeiter();
        HandlePendingEvents();
        EXPECT_EQ(runsEnded, 1);
        EXPECT_EQ(SheetImage(form->Sheet()), expected);
    }
}

TEST_F(StartupSceneTest, UnusableFileKeepsTheInitialSceneAndSaysWhyAfterTheIntro)
{
    RenderSaved({});
    QFile saved(Path("saved.png"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray png = saved.readAll();
    auto write = [this](const char* name, const QByteArray& bytes) {
        QFile file(Path(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("truncated.png", png.left(png.size() / 2));
    write("not-ours.png", "kein Bild");
    const struct {
        const char* file;
        const char* reason;  // the reader's German reason
    } cases[] = {{"truncated.png", "unvollständig"},
                 {"not-ours.png", "kein brovantik-Bild"},
                 {"missing.png", "lässt sich nicht öffnen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        StartWith(Path(QString::fromLatin1(c.file)));
        HandlePendingEvents();
        EXPECT_EQ(Message(), nullptr) << "a message over the intro";
        PressWeiter();
        QCoreApplication::processEvents();
        QMessageBox* box = Message();
        ASSERT_NE(box, nullptr) << "no message after Weiter";
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Szene öffnen"));
        EXPECT_TRUE(box->text().contains(QString::fromUtf8(c.reason))) << box->text().toStdString();
        EXPECT_EQ(CurrentRecord(*form), initialRecord);
        EXPECT_EQ(SheetImage(form->Sheet()), initialPicture);
        EXPECT_EQ(runsEnded, 0);
        EXPECT_TRUE(form->StartButton->isEnabled());
        box->accept();
        QCoreApplication::processEvents();
        // Shown once: not again when the intro is closed another time.
        form->InfoButton->click();
        PressWeiter();
        QCoreApplication::processEvents();
        EXPECT_EQ(Message(), nullptr);
    }
}

}  // namespace
}  // namespace brovantik
