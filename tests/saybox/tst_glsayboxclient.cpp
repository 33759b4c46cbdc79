// The feedback form: limits, refusals, rows, thumbnails, Submit enabling and the advice text.
#include "ftpserverprocess.h"
#include "glsayboxclient.h"
#include "modalanswerer.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

class TestGLSayboxClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsEmptyWithSubmitDisabled();
    void pictureLimitIsOneMebibyteInclusive();
    void sharedLimitIsFiveMebibytesInclusive();
    void samePathIsRefusedInEitherList();
    void pathsCompareCaseSensitively();
    void fourthEntryShowsTipWithoutDialog();
    void removingPictureMovesLaterOnesUp();
    void removingAttachmentMovesLaterOnesUp();
    void removalTakesBackTheCountedSize();
    void attachmentRowKeepsTheCountedSize();
    void nonPictureIsRefused();
    void sizeTexts();
    void attachmentRowsShowNameAndSize();
    void longNamesAreElidedToFit();
    void submitEnabling();
    void adviceText();
    void dialogsFeedTheSameChecks();
    void submitHandsEverythingToTheUploader();

private:
    QString makeFile(const QString &name, qint64 size);
    QString makePicture(const QString &name, QColor colour);
    // A small PNG picture padded with zeros after its end to exactly size bytes.
    QString makePictureFile(const QString &name, qint64 size);
    QColor thumbnailColour(QLabel *label) const;

    QTemporaryDir *dir = nullptr;
    GLSayboxClient *client = nullptr;
};

void TestGLSayboxClient::initTestCase()
{
    // The tests answer Qt's own file dialog; a platform dialog would not be reachable.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Submissions go to a port nothing listens on.
    qputenv("SAYBOX_FTP_URL", QStringLiteral("ftp://nobody:secret@127.0.0.1:%1/")
                                  .arg(FtpServerProcess::freePort())
                                  .toUtf8());
}

void TestGLSayboxClient::init()
{
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    client = new GLSayboxClient(nullptr);
    client->show();
    QVERIFY(QTest::qWaitForWindowExposed(client));
}

void TestGLSayboxClient::cleanup()
{
    delete client;
    client = nullptr;
    delete dir;
    dir = nullptr;
}

QString TestGLSayboxClient::makeFile(const QString &name, qint64 size)
{
    const QString path = dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return QString();
    return path;
}

QString TestGLSayboxClient::makePicture(const QString &name, QColor colour)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir->filePath(name);
    return image.save(path) ? path : QString();
}

QString TestGLSayboxClient::makePictureFile(const QString &name, qint64 size)
{
    const QString path = makePicture(name, Qt::blue);
    QFile file(path);
    if (path.isEmpty() || file.size() > size || !file.open(QIODevice::ReadWrite) ||
        !file.resize(size))
        return QString();
    return path;
}

QColor TestGLSayboxClient::thumbnailColour(QLabel *label) const
{
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    if (pixmap.isNull())
        return QColor();
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

template <typename T> T *child(QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

void TestGLSayboxClient::startsEmptyWithSubmitDisabled()
{
    QCOMPARE(client->windowTitle(), QStringLiteral("Saybox"));
    QVERIFY(!child<QPushButton>(client, "pushButtonSubmit")->isEnabled());
    for (const char *name : {"groupBoxPic1", "groupBoxPic2", "groupBoxPic3", "groupBoxFiles"})
        QVERIFY2(!child<QWidget>(client, name)->isVisible(), name);
    auto *kinds = child<QComboBox>(client, "comboBox");
    QStringList items;
    for (int i = 0; i < kinds->count(); ++i)
        items << kinds->itemText(i);
    QCOMPARE(items, (QStringList{"Other", "Email", "Tel", "MSN", "QQ"}));
    QCOMPARE(kinds->currentIndex(), 0);
    QCOMPARE(client->attachedByteCount(), qint64(0));
}

void TestGLSayboxClient::pictureLimitIsOneMebibyteInclusive()
{
    const QString exact = makePictureFile(QStringLiteral("exact.png"), 1048576);
    const QString over = makePictureFile(QStringLiteral("over.png"), 1048577);
    ModalAnswerer answerer;
    QVERIFY(client->addPicturePath(exact));
    QVERIFY(answerer.texts.isEmpty());
    QVERIFY(!client->addPicturePath(over));
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Notice")});
    QCOMPARE(answerer.texts,
             QStringList{QStringLiteral("Each picture size must less than 1M bytes!")});
    QCOMPARE(client->pictures(), QStringList{exact});
    QCOMPARE(client->attachedByteCount(), qint64(1048576));
    // Attachments have no limit of their own.
    QVERIFY(client->addAttachmentPath(over));
}

void TestGLSayboxClient::sharedLimitIsFiveMebibytesInclusive()
{
    ModalAnswerer answerer;
    QVERIFY(client->addAttachmentPath(makeFile(QStringLiteral("a.bin"), 2 * 1048576)));
    QVERIFY(client->addAttachmentPath(makeFile(QStringLiteral("b.bin"), 2 * 1048576 - 100)));
    QVERIFY(client->addPicturePath(makePictureFile(QStringLiteral("p.png"), 1048576 - 1000)));
    QVERIFY(client->addPicturePath(makePictureFile(QStringLiteral("q.png"), 1100)));
    QCOMPARE(client->attachedByteCount(), qint64(5242880));
    QVERIFY(answerer.texts.isEmpty());

    const QString oneByte = makeFile(QStringLiteral("one.txt"), 1);
    QVERIFY(!client->addAttachmentPath(oneByte));
    QVERIFY(!client->addPicturePath(makeFile(QStringLiteral("one.png"), 1)));
    QCOMPARE(answerer.texts, (QStringList{QStringLiteral("File size must less than 5M bytes!"),
                                          QStringLiteral("File size must less than 5M bytes!")}));
    QCOMPARE(client->attachedByteCount(), qint64(5242880));
    QCOMPARE(client->attachments().size() + client->pictures().size(), 4);
    // An empty file still fits.
    QVERIFY(client->addAttachmentPath(makeFile(QStringLiteral("empty.txt"), 0)));
}

void TestGLSayboxClient::samePathIsRefusedInEitherList()
{
    ModalAnswerer answerer;
    const QString picture = makePicture(QStringLiteral("shot.png"), Qt::red);
    QVERIFY(client->addPicturePath(picture));
    QVERIFY(!client->addAttachmentPath(picture));
    QVERIFY(!client->addPicturePath(picture));
    const QString file = makeFile(QStringLiteral("log.txt"), 10);
    QVERIFY(client->addAttachmentPath(file));
    QVERIFY(!client->addPicturePath(file));
    QCOMPARE(answerer.texts, (QStringList() << QStringLiteral("This file has been added!")
                                            << QStringLiteral("This file has been added!")
                                            << QStringLiteral("This file has been added!")));
    QCOMPARE(client->pictures(), QStringList{picture});
    QCOMPARE(client->attachments(), QStringList{file});
    QCOMPARE(client->attachedByteCount(), QFileInfo(picture).size() + 10);
}

void TestGLSayboxClient::pathsCompareCaseSensitively()
{
    ModalAnswerer answerer;
    QVERIFY(client->addAttachmentPath(makeFile(QStringLiteral("Log.txt"), 5)));
    QVERIFY(client->addAttachmentPath(makeFile(QStringLiteral("log.txt"), 5)));
    QVERIFY(answerer.texts.isEmpty());
}

void TestGLSayboxClient::fourthEntryShowsTipWithoutDialog()
{
    for (int i = 0; i < 3; ++i) {
        QVERIFY(client->addPicturePath(makePicture(QStringLiteral("p%1.png").arg(i), Qt::blue)));
        QVERIFY(client->addAttachmentPath(makeFile(QStringLiteral("f%1.txt").arg(i), 10)));
    }
    ModalAnswerer answerer;
    client->addPics();
    QCOMPARE(QToolTip::text(), QStringLiteral("Only support uploading 3 pictures!"));
    client->addFiles();
    QCOMPARE(QToolTip::text(), QStringLiteral("Only support uploading 3 attachments!"));
    QCOMPARE(answerer.fileDialogs, 0);
    QVERIFY(!client->addPicturePath(makePicture(QStringLiteral("p4.png"), Qt::blue)));
    QVERIFY(!client->addAttachmentPath(makeFile(QStringLiteral("f4.txt"), 10)));
    QCOMPARE(client->pictures().size(), 3);
    QCOMPARE(client->attachments().size(), 3);
}

void TestGLSayboxClient::removingPictureMovesLaterOnesUp()
{
    const QString red = makePicture(QStringLiteral("red.png"), Qt::red);
    const QString green = makePicture(QStringLiteral("green.png"), Qt::green);
    const QString blue = makePicture(QStringLiteral("blue.png"), Qt::blue);
    for (const QString &path : {red, green, blue})
        QVERIFY(client->addPicturePath(path));
    QVERIFY(child<QWidget>(client, "groupBoxPic3")->isVisible());
    QCOMPARE(thumbnailColour(child<QLabel>(client, "labelPic1")), QColor(Qt::red));

    QTest::mouseClick(child<QPushButton>(client, "pushButtonDeletePic1"), Qt::LeftButton);
    QCOMPARE(client->pictures(), (QStringList{green, blue}));
    QVERIFY(child<QWidget>(client, "groupBoxPic1")->isVisible());
    QVERIFY(child<QWidget>(client, "groupBoxPic2")->isVisible());
    QVERIFY(!child<QWidget>(client, "groupBoxPic3")->isVisible());
    QCOMPARE(thumbnailColour(child<QLabel>(client, "labelPic1")), QColor(Qt::green));
    QCOMPARE(thumbnailColour(child<QLabel>(client, "labelPic2")), QColor(Qt::blue));
    QCOMPARE(client->attachedByteCount(), QFileInfo(green).size() + QFileInfo(blue).size());

    // Thumbnails keep the picture's shape inside the label.
    const QPixmap thumbnail = child<QLabel>(client, "labelPic1")->pixmap(Qt::ReturnByValue);
    const QSize box = child<QLabel>(client, "labelPic1")->size();
    QVERIFY(thumbnail.width() <= box.width() && thumbnail.height() <= box.height());
    QVERIFY(qAbs(thumbnail.width() * 3 - thumbnail.height() * 4) <= 4);
}

void TestGLSayboxClient::removingAttachmentMovesLaterOnesUp()
{
    const QString a = makeFile(QStringLiteral("a.txt"), 1536);
    const QString b = makeFile(QStringLiteral("b.cfg"), 300);
    const QString c = makeFile(QStringLiteral("c.log"), 10);
    for (const QString &path : {a, b, c})
        QVERIFY(client->addAttachmentPath(path));
    QTest::mouseClick(child<QPushButton>(client, "pushButtonDelete2"), Qt::LeftButton);
    QCOMPARE(client->attachments(), (QStringList{a, c}));
    QCOMPARE(child<QLabel>(client, "labelFileName2")->text(), QStringLiteral("c.log(10 B)"));
    QVERIFY(!child<QWidget>(client, "labelFileName3")->isVisible());
    QVERIFY(!child<QWidget>(client, "pushButtonDelete3")->isVisible());
    QTest::mouseClick(child<QPushButton>(client, "pushButtonDelete1"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(client, "pushButtonDelete1"), Qt::LeftButton);
    QVERIFY(client->attachments().isEmpty());
    QVERIFY(!child<QWidget>(client, "groupBoxFiles")->isVisible());
    QCOMPARE(client->attachedByteCount(), qint64(0));
}

void TestGLSayboxClient::removalTakesBackTheCountedSize()
{
    const QString grows = makeFile(QStringLiteral("grows.log"), 1000);
    const QString vanishes = makePicture(QStringLiteral("vanishes.png"), Qt::yellow);
    QVERIFY(client->addAttachmentPath(grows));
    QVERIFY(client->addPicturePath(vanishes));
    QFile file(grows);
    QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(4000));
    file.close();
    QVERIFY(QFile::remove(vanishes));
    client->deleteFile1();
    client->deletePic1();
    QCOMPARE(client->attachedByteCount(), qint64(0));
}

// A file that changed or vanished after it was attached keeps showing the size it was counted
// with, when the rows are laid out again.
void TestGLSayboxClient::attachmentRowKeepsTheCountedSize()
{
    const QString vanishes = makeFile(QStringLiteral("a.txt"), 1536);
    const QString grows = makeFile(QStringLiteral("b.cfg"), 300);
    const QString other = makeFile(QStringLiteral("c.bin"), 10);
    QVERIFY(client->addAttachmentPath(vanishes));
    QVERIFY(client->addAttachmentPath(grows));
    QVERIFY(client->addAttachmentPath(other));
    QVERIFY(QFile::remove(vanishes));
    QFile file(grows);
    QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(4000));
    file.close();
    client->deleteFile3();
    QCOMPARE(child<QLabel>(client, "labelFileName1")->text(), QStringLiteral("a.txt(1.50KB)"));
    QCOMPARE(child<QLabel>(client, "labelFileName2")->text(), QStringLiteral("b.cfg(300 B)"));
    QCOMPARE(client->attachedByteCount(), qint64(1836));
}

void TestGLSayboxClient::nonPictureIsRefused()
{
    const QString fake = makeFile(QStringLiteral("fake.png"), 2000);
    QFile text(dir->filePath(QStringLiteral("notes.jpg")));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture at all\n") > 0);
    text.close();
    ModalAnswerer answer;
    QVERIFY(!client->addPicturePath(fake));
    QVERIFY(!client->addPicturePath(text.fileName()));
    QCOMPARE(answer.texts, (QStringList{QStringLiteral("Not a picture: fake.png"),
                                        QStringLiteral("Not a picture: notes.jpg")}));
    QCOMPARE(answer.titles, (QStringList{QStringLiteral("Notice"), QStringLiteral("Notice")}));
    QVERIFY(client->pictures().isEmpty());
    QCOMPARE(client->attachedByteCount(), qint64(0));
    QVERIFY(!child<QWidget>(client, "groupBoxPic1")->isVisible());
    // A picture whose name does not say what it is is still a picture.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString png = dir->filePath(QStringLiteral("shot.jpg"));
    QVERIFY(image.save(png, "PNG"));
    QVERIFY(client->addPicturePath(png));
    QCOMPARE(thumbnailColour(child<QLabel>(client, "labelPic1")), QColor(Qt::green));
}

void TestGLSayboxClient::sizeTexts()
{
    QCOMPARE(GLSayboxClient::sizeText(2411724), QStringLiteral("(2.30 MB)"));
    QCOMPARE(GLSayboxClient::sizeText(1048576), QStringLiteral("(1.00 MB)"));
    QCOMPARE(GLSayboxClient::sizeText(1048575), QStringLiteral("(1024.00KB)"));
    QCOMPARE(GLSayboxClient::sizeText(1536), QStringLiteral("(1.50KB)"));
    QCOMPARE(GLSayboxClient::sizeText(1024), QStringLiteral("(1.00KB)"));
    QCOMPARE(GLSayboxClient::sizeText(1023), QStringLiteral("(1023 B)"));
    QCOMPARE(GLSayboxClient::sizeText(300), QStringLiteral("(300 B)"));
    QCOMPARE(GLSayboxClient::sizeText(0), QStringLiteral("(0 B)"));
}

void TestGLSayboxClient::attachmentRowsShowNameAndSize()
{
    QVERIFY(client->addAttachmentPath(makeFile(QStringLiteral("report.pdf"), 2411724)));
    QVERIFY(client->addAttachmentPath(makeFile(QStringLiteral("a.txt"), 1536)));
    QVERIFY(client->addAttachmentPath(makeFile(QStringLiteral("b.cfg"), 300)));
    QVERIFY(child<QWidget>(client, "groupBoxFiles")->isVisible());
    QCOMPARE(child<QLabel>(client, "labelFileName1")->text(),
             QStringLiteral("report.pdf(2.30 MB)"));
    QCOMPARE(child<QLabel>(client, "labelFileName2")->text(), QStringLiteral("a.txt(1.50KB)"));
    QCOMPARE(child<QLabel>(client, "labelFileName3")->text(), QStringLiteral("b.cfg(300 B)"));
    QCOMPARE(child<QLabel>(client, "labelFileName1")->toolTip(), QStringLiteral("report.pdf"));
}

void TestGLSayboxClient::longNamesAreElidedToFit()
{
    const QString name = QStringLiteral("flight-log-of-the-long-cross-country-trip-with-many-"
                                        "waypoints-and-a-very-long-name.txt");
    QVERIFY(client->addAttachmentPath(makeFile(name, 2048)));
    QLabel *label = child<QLabel>(client, "labelFileName1");
    const QString text = label->text();
    QVERIFY(text.endsWith(QStringLiteral("(2.00KB)")));
    QVERIFY(text.contains(QChar(0x2026)));
    QVERIFY(text.startsWith(QStringLiteral("flight-log")));
    QVERIFY(QFontMetrics(client->font()).horizontalAdvance(text) <= label->width());
    QCOMPARE(label->toolTip(), name);
}

void TestGLSayboxClient::submitEnabling()
{
    auto *submit = child<QPushButton>(client, "pushButtonSubmit");
    auto *message = child<QTextEdit>(client, "textEdit");
    auto *contact = child<QLineEdit>(client, "lineEdit");
    message->setPlainText(QStringLiteral("hello"));
    QVERIFY(!submit->isEnabled());
    QTest::keyClicks(contact, QStringLiteral("1"));
    QVERIFY(submit->isEnabled());
    message->clear();
    QVERIFY(!submit->isEnabled());
    message->setPlainText(QStringLiteral("again"));
    QVERIFY(submit->isEnabled());
    contact->clear();
    QVERIFY(!submit->isEnabled());
}

void TestGLSayboxClient::adviceText()
{
    child<QComboBox>(client, "comboBox")->setCurrentIndex(2);
    child<QLineEdit>(client, "lineEdit")->setText(QStringLiteral("12345"));
    child<QTextEdit>(client, "textEdit")->setPlainText(QStringLiteral("hello"));
    const QString text = client->adviceText();
    QCOMPARE(text, QStringLiteral("Tel: 12345\r\nhello"));
    QCOMPARE(text.size(), 17);
    // Rich text typed or pasted into the message arrives as plain text.
    child<QTextEdit>(client, "textEdit")->setHtml(QStringLiteral("<b>bold</b> and <i>more</i>"));
    QCOMPARE(client->adviceText(), QStringLiteral("Tel: 12345\r\nbold and more"));
}

void TestGLSayboxClient::dialogsFeedTheSameChecks()
{
    const QString picture = makePicture(QStringLiteral("chosen.png"), Qt::magenta);
    QString title;
    {
        ModalAnswerer choose([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            // Typed into the name field, as a user would.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return dialog->reject();
            name->setText(picture);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        client->addPics();
        QCOMPARE(choose.fileDialogs, 1);
        QCOMPARE(title, QStringLiteral("Open Image"));
        QCOMPARE(client->pictures(), QStringList{picture});
        QCOMPARE(thumbnailColour(child<QLabel>(client, "labelPic1")), QColor(Qt::magenta));

        // Offering the same file through "Add Files" is refused as a duplicate.
        client->addFiles();
        QCOMPARE(choose.fileDialogs, 2);
        QCOMPARE(title, QStringLiteral("Open File"));
        QCOMPARE(choose.texts, QStringList{QStringLiteral("This file has been added!")});
        QVERIFY(client->attachments().isEmpty());
    }

    // Cancelling adds nothing.
    ModalAnswerer cancel;
    client->addFiles();
    QCOMPARE(cancel.fileDialogs, 1);
    QVERIFY(client->attachments().isEmpty());
}

void TestGLSayboxClient::submitHandsEverythingToTheUploader()
{
    const QString file = makeFile(QStringLiteral("log.txt"), 10);
    const QString picture = makePicture(QStringLiteral("shot.png"), Qt::red);
    QVERIFY(client->addPicturePath(picture));
    QVERIFY(client->addAttachmentPath(file));
    child<QLineEdit>(client, "lineEdit")->setText(QStringLiteral("me@example.org"));
    child<QTextEdit>(client, "textEdit")->setPlainText(QStringLiteral("It drifts."));
    QSignalSpy started(client, &GLSayboxClient::startUpload);
    QSignalSpy failed(client, &GLSayboxClient::uploadError);
    QTest::mouseClick(child<QPushButton>(client, "pushButtonSubmit"), Qt::LeftButton);
    QCOMPARE(started.count(), 1);
    // Nothing listens on the configured port: the uploader's error comes out of the form.
    QTRY_VERIFY_WITH_TIMEOUT(failed.count() > 0, 15000);
    QCOMPARE(failed.first().first().value<qint8>(), qint8(1));
    // The form keeps everything for another try.
    QCOMPARE(client->attachments(), QStringList{file});
    QCOMPARE(client->pictures(), QStringList{picture});
    QCOMPARE(client->adviceText(), QStringLiteral("Other: me@example.org\r\nIt drifts."));
}

QTEST_MAIN(TestGLSayboxClient)
#include "tst_glsayboxclient.moc"
