// SPDX-License-Identifier: GPL-3.0-or-later
// What a full disk, a folder the user may not write to, a missing folder,
// a pipe or a device do to saving and opening, in the window and in the
// renderer, which share one writer and one reader: nothing is lost,
// nothing waits, and the reason is said.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "Examples.h"
#include "FileDialogChoice.h"
#include "FormFixture.h"
#include "PngScene.h"
#include "SceneControls.h"
#include "Worksheet.h"

namespace brovantik {
namespace {

constexpr uid_t Nobody = 65534;

// Returns the sentinel "(missing)" when the file cannot be opened, which equals the default `old`
// in the save test, so a fault that must leave no file compares equal only if none was created.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Lists hidden and system entries too, so a leftover dot-named temporary file or the disk's
// .filler shows up when two listings are compared.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// True only if the program ends normally with exit code 0 within 120 seconds; a timeout, crash or
// nonzero code all give false.
bool Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// ExitCode stays -1 when the renderer timed out or did not exit normally, so it never matches the
// expected 1 or 2.
struct TRendered {
    int ExitCode = -1;
    QString Errors;
};

// The renderer, at once cheap (few lines), with a guard against a hang.
TRendered Render(const QStringList& args, const QStringList& asUser = {})
{
    QProcess process;
    QStringList command = asUser;
    command << QStringLiteral(BROVANTIK_RENDER) << QStringList{"--updown", "1", "--lunits", "25"} << args;
    // takeFirst makes the first word the program: with no user prefix that is the renderer, with
    // the setpriv prefix it is setpriv, and the renderer follows after "--" as an argument.
    process.start(command.takeFirst(), command);
    TRendered r;
    // After 60 seconds the process is killed and reaped, and the test gets "(did not finish)"
    // instead of hanging.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        r.Errors = QStringLiteral("(did not finish)");
        return r;
    }
    r.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.Errors = QString::fromUtf8(process.readAllStandardError());
    return r;
}

// A small RAM disk mounted over a folder, filled up to the last block on
// request; unmounted again at the end.
class TSmallDisk {
public:
    explicit TSmallDisk(const QString& folder) : folder_(folder)
    {
        QDir().mkpath(folder);
        // Mounted stays false if mount fails, and then the destructor runs no umount.
        mounted_ = Run(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m,mode=0755", "tmpfs", folder});
    }
    ~TSmallDisk()
    {
        if (mounted_) Run(QStringLiteral("umount"), {folder_});
    }
    bool Mounted() const { return mounted_; }
    // Takes every free byte into a file of its own.
    bool Fill()
    {
        QFile filler(folder_ + QStringLiteral("/.filler"));
        // Unbuffered makes each write reach the file system at once, so a short write shows the
        // disk is full right away.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(4096, 'f');
        // Whole 4096-byte blocks until one write comes back short.
        while (filler.write(block) == block.size()) {
        }
        // Whatever is left is less than a block: take it byte by byte.
        while (filler.write("f", 1) == 1) {
        }
        return true;
    }
    void Empty() { QFile::remove(folder_ + QStringLiteral("/.filler")); }

private:
    QString folder_;
    bool mounted_ = false;
};

// The file system seen as another user, on this thread only (where the
// window saves); root's rights return at the end.
class TAsNobody {
public:
    // setfsuid changes only the file-system identity of this thread, so the renderer started as a
    // separate process is not affected; it gets its user through setpriv instead.
    TAsNobody() { setfsuid(Nobody); }
    ~TAsNobody() { setfsuid(0); }
    static bool Works()
    {
        TAsNobody as;
        // setfsuid with -1 changes nothing and returns the current file-system uid, which shows
        // whether the switch in the constructor took effect; the destructor then restores root.
        return setfsuid(static_cast<uid_t>(-1)) == Nobody;
    }
};

class FileFaultsTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Another user may walk through it, as through a home directory.
        ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        PressWeiter();
    }
    void TearDown() override
    {
        for (QDialog* d : form->findChildren<QDialog*>()) d->reject();
    }
    TWorksheet& Sheet() { return *RoomsOf(*form).Worksheet; }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QImage Shown() const { return SheetImage(form->Sheet()); }
    void Trace(const TSceneRecord& record)
    {
        ApplyToControls(*form, record);
        form->StartButton->click();
        ASSERT_EQ(form->LastRunResult(), rrCompleted);
    }
    QTemporaryDir dir;
};

// ---- Writing ---------------------------------------------------------------

enum TWriteFault { wfDiskFull, wfNotWritable, wfFolderMissing, wfTargetIsFolder };

TEST_F(FileFaultsTest, AFailedSaveKeepsTheOldFileAndSaysWhyInTheWindowAndTheRenderer)
{
    // Both the tmpfs mount and setfsuid need root; under another user the later faults could not
    // be produced.
    ASSERT_EQ(geteuid(), 0u) << "mounting a small disk and acting as another user need root";
    ASSERT_TRUE(TAsNobody::Works());
    const QString full = Path("voll"), locked = Path("gesperrt"), missing = Path("fehlt");
    TSmallDisk disk(full);
    ASSERT_TRUE(disk.Mounted()) << "could not mount a tmpfs";
    ASSERT_TRUE(QDir().mkpath(locked));
    // 0555 alone does not stop root, so the window writes inside TAsNobody and the renderer runs
    // through setpriv for this fault.
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0555), 0);

    const struct {
        const char* name;
        TWriteFault fault;
        QString folder;
        QString says;
    } faults[] = {
        {"disk full", wfDiskFull, full, QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.")},
        {"not writable", wfNotWritable, locked,
         QStringLiteral("Keine Berechtigung, in den Ordner „%1“ zu schreiben.").arg(locked)},
        {"folder missing", wfFolderMissing, missing, QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(missing)},
        {"target is a folder", wfTargetIsFolder, Path("ordner"),
         QStringLiteral("Unter diesem Namen gibt es schon einen Ordner.")},
    };
    // A traced scene gives the sheet a picture to save and to compare with at the end.
    Trace(Examples()[1].Scene);
    for (const auto& f : faults) {
        // Each fault is tried for both formats, first through the window and then through the
        // renderer, four cases each.
        for (const char* suffix : {"png", "svg"}) {
            for (const bool renderer : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1, %2, %3").arg(f.name, suffix, renderer ? "renderer" : "window")
                                 .toStdString());
                QString target = f.folder + QStringLiteral("/Blatt.") + suffix;
                QByteArray old = "(missing)";
                // For a full disk the filler is removed, an old file is written, and the disk is
                // filled again, so the new save cannot fit while the old file exists to be kept.
                if (f.fault == wfDiskFull) {
                    // Last week's worksheet, then the disk fills up.
                    disk.Empty();
                    // For "png" the text is 25 bytes, repeated 100 times into 2500 bytes.
                    old = ("last week's worksheet " + QByteArray(suffix)).repeated(100);
                    QFile file(target);
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                    ASSERT_EQ(file.write(old), old.size());
                    file.close();
                    ASSERT_TRUE(disk.Fill());
                } else if (f.fault == wfTargetIsFolder) {
                    // The target is the folder itself, created here so a save under that name
                    // meets a directory.
                    target = f.folder;
                    QDir().mkpath(target);
                }
                // Taken before saving, so any entry the save leaves behind, such as a temporary
                // file, makes the listings differ.
                const QStringList before = Entries(QFileInfo(target).absolutePath());

                QString message;
                if (renderer) {
                    // Only the not-writable case needs another user; for the others root's rights
                    // are needed or harmless.
                    const QStringList user = f.fault == wfNotWritable
                                                 ? QStringList{"setpriv", "--reuid=65534", "--regid=65534",
                                                               "--clear-groups", "--"}
                                                 : QStringList{};
                    // The first letter of the suffix picks --svg for "svg" and --out for "png".
                    const TRendered r = Render({*suffix == 's' ? "--svg" : "--out", target}, user);
                    EXPECT_EQ(r.ExitCode, 1) << r.Errors.toStdString();
                    EXPECT_TRUE(r.Errors.startsWith(
                        QStringLiteral("brovantik-render: Die Datei „%1“ lässt sich nicht schreiben. ").arg(target)))
                        << r.Errors.toStdString();
                    // The renderer reports the fault on exactly one line.
                    EXPECT_EQ(r.Errors.count('\n'), 1) << r.Errors.toStdString();
                    message = r.Errors;
                } else if (f.fault == wfNotWritable) {
                    TAsNobody as;
                    message = Sheet().SavePicture(target);
                } else {
                    message = Sheet().SavePicture(target);
                }
                EXPECT_TRUE(message.contains(f.says)) << message.toStdString();
                // The note about the existing file must appear exactly when there was one, which
                // is only in the full-disk case.
                EXPECT_EQ(message.contains(QStringLiteral("Die vorhandene Datei ist unverändert.")),
                          f.fault == wfDiskFull)
                    << message.toStdString();
                if (f.fault == wfTargetIsFolder) {
                    EXPECT_TRUE(QFileInfo(target).isDir());
                } else {
                    // The old bytes, or "(missing)" where no file existed before, must be
                    // unchanged.
                    EXPECT_EQ(FileBytes(target), old);
                }
                EXPECT_EQ(Entries(QFileInfo(target).absolutePath()), before) << "a temporary file was left";
            }
        }
    }

    // With room again the same save goes through.
    disk.Empty();
    // An empty message means the save succeeded.
    EXPECT_EQ(Sheet().SavePicture(full + QStringLiteral("/Blatt.png")), QString());
    EXPECT_EQ(QImage(full + QStringLiteral("/Blatt.png")).convertToFormat(QImage::Format_RGB32), Shown());
}

TEST_F(FileFaultsTest, SaveDialogOntoAFullDiskShowsTheReasonAndKeepsTheFile)
{
    ASSERT_EQ(geteuid(), 0u) << "mounting a small disk needs root";
    TSmallDisk disk(Path("stick"));
    ASSERT_TRUE(disk.Mounted()) << "could not mount a tmpfs";
    const QString target = Path("stick/Arbeitsblatt.png");
    // The first save onto the empty disk must succeed, giving an existing file whose bytes must
    // survive the failed save.
    ASSERT_EQ(Sheet().SavePicture(target), QString());
    const QByteArray old = FileBytes(target);
    ASSERT_TRUE(disk.Fill());
    // A different scene, so the failed save would write other contents than the old file.
    Trace(Examples()[3].Scene);

    ASSERT_TRUE(ChooseFileThrough(Sheet(), Sheet().SaveAction(), target));
    auto* ask = qobject_cast<QMessageBox*>(Sheet().OpenDialog());
    ASSERT_NE(ask, nullptr);
    // The choice first brings up a question; Yes lets the save go ahead onto the full disk.
    ask->button(QMessageBox::Yes)->click();
    QCoreApplication::processEvents();
    auto* box = qobject_cast<QMessageBox*>(Sheet().OpenDialog());
    ASSERT_NE(box, nullptr) << "the failed save said nothing";
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Bild speichern"));
    EXPECT_TRUE(box->text().contains(QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.")))
        << box->text().toStdString();
    EXPECT_EQ(FileBytes(target), old);
    box->accept();
}

// ---- Reading ---------------------------------------------------------------

// Opens a pipe for writing once its reader has waited too long, so a
// reader that blocks makes the test fail instead of hanging it.
class TPipeGuard {
public:
    explicit TPipeGuard(const QString& fifo)
        : thread_([this, name = QFile::encodeName(fifo)] {
              // Waits up to 1000 times 10 ms, about ten seconds, and stops early once the guard is
              // destroyed.
              for (int i = 0; i < 1000 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
              if (done_) return;
              // A non-blocking write-only open of a FIFO succeeds only while a reader has it open;
              // that reader was then blocked, and this open lets it go on.
              const int fd = open(name.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) {
                  unblocked_ = true;
                  close(fd);
              }
          })
    {
    }
    ~TPipeGuard()
    {
        // The thread notices done_ within one 10 ms sleep, so join returns quickly when nothing
        // blocked.
        done_ = true;
        thread_.join();
    }
    bool HadToUnblock() const { return unblocked_; }

private:
    std::atomic<bool> done_{false}, unblocked_{false};
    std::thread thread_;
};

TEST_F(FileFaultsTest, OnlyPlainFilesAreOpenedAndNothingWaits)
{
    Trace(Examples()[2].Scene);
    const TSceneRecord controls = CurrentRecord(*form);
    const QImage sheet = Shown();
    const QString fifo = Path("pipe.png"), removed = Path("weg.png"), huge = Path("riesig.png");
    // The FIFO stays in the folder for every case, so each guard has it to open even when the case
    // reads another path.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(QDir().mkpath(Path("ordner.png")));
    {
        // Sparse, so it takes no room: one byte more than the limit.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write(ScenePngBytes(sheet, controls)) > 0);
        // Resizing after the real PNG bytes makes the file one byte over MaxSceneFileSize without
        // filling the disk.
        ASSERT_TRUE(file.resize(static_cast<qint64>(MaxSceneFileSize) + 1));
    }

    const struct {
        const char* name;
        QString path;
        QString says;
    } cases[] = {
        {"named pipe", fifo, QStringLiteral("Sie ist eine benannte Pipe, keine gewöhnliche Datei.")},
        {"device", QStringLiteral("/dev/zero"), QStringLiteral("Sie ist ein Gerät, keine gewöhnliche Datei.")},
        {"folder", Path("ordner.png"), QStringLiteral("Sie ist ein Ordner, keine Datei.")},
        {"removed after choosing", removed, QStringLiteral("Es gibt sie nicht (mehr).")},
        {"oversized", huge, QStringLiteral("Die Datei ist zu groß (höchstens 64 MiB).")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file was there when it was chosen.
        if (c.path == removed) {
            // Saving first means the path existed, as when it was chosen; removing it then leaves
            // the open to find nothing.
            ASSERT_EQ(Sheet().SavePicture(removed), QString());
            ASSERT_TRUE(QFile::remove(removed));
        }
        QString message;
        {
            TPipeGuard guard(fifo);
            message = Sheet().OpenScene(c.path);
            EXPECT_FALSE(guard.HadToUnblock()) << "the window waited on the pipe";
        }
        EXPECT_TRUE(message.contains(c.says)) << message.toStdString();
        // The message for the oversized file is not checked for its path.
        if (c.path != huge) {
            EXPECT_TRUE(message.contains(QStringLiteral("„%1“").arg(c.path))) << message.toStdString();
        }
        // The controls, the shown sheet and the running state must all be as before the failed
        // open.
        EXPECT_EQ(CurrentRecord(*form), controls);
        EXPECT_EQ(Shown(), sheet);
        EXPECT_FALSE(form->Running());

        const QString out = Path("out.png");
        TRendered r;
        {
            TPipeGuard guard(fifo);
            r = Render({"--scene", c.path, "--out", out});
            EXPECT_FALSE(guard.HadToUnblock()) << "the renderer waited on the pipe";
        }
        // Reading a scene fails with code 2, where writing failed with 1.
        EXPECT_EQ(r.ExitCode, 2) << r.Errors.toStdString();
        EXPECT_TRUE(r.Errors.startsWith(QStringLiteral("brovantik-render: --scene %1: ").arg(c.path)))
            << r.Errors.toStdString();
        EXPECT_TRUE(r.Errors.contains(c.says)) << r.Errors.toStdString();
        EXPECT_EQ(r.Errors.count('\n'), 1) << r.Errors.toStdString();
        // A rejected scene must not leave an output file.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

TEST_F(FileFaultsTest, OpenDialogOnAPipeShowsTheReasonAtOnce)
{
    const QString fifo = Path("pipe.svg");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const TSceneRecord controls = CurrentRecord(*form);
    // The guard is in place before the choice, so a blocking open of the FIFO is released and
    // reported instead of hanging the test.
    TPipeGuard guard(fifo);
    ASSERT_TRUE(ChooseFileThrough(Sheet(), Sheet().OpenAction(), fifo));
    EXPECT_FALSE(guard.HadToUnblock()) << "the window waited on the pipe";
    auto* box = qobject_cast<QMessageBox*>(Sheet().OpenDialog());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Szene öffnen"));
    EXPECT_TRUE(box->text().contains(QStringLiteral("benannte Pipe"))) << box->text().toStdString();
    EXPECT_EQ(CurrentRecord(*form), controls);
    box->accept();
}

}  // namespace
}  // namespace brovantik
