// The feedback form: limits, refusals, rows, thumbnails, Submit enabling and the advice text.
#include "saybox/glsayboxclient.h"
#include "tests/support/fifounblocker.h"
#include "tests/support/ftpserverprocess.h"
#include "tests/support/modalanswerer.h"
#include "tests/support/refusingport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QtEndian>

namespace {

quint32 pngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray body = QByteArray(type) + data;
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(pngCrc(body), crc.data());
    return chunk + body + crc;
}

// A valid, all-black one-bit PNG of width × height pixels: a few kilobytes on disk, a gigabyte
// once decoded at 16000 × 16000.
QByteArray blackPng(int width, int height)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 1; // bit depth
    header[9] = 0; // grey
    const QByteArray row(1 + (width + 7) / 8, '\0');
    const QByteArray raw = row.repeated(height);
    const QByteArray zlib = qCompress(raw, 9).mid(4); // without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", zlib) +
           pngChunk("IEND", QByteArray());
}

} // namespace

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
    void onlyRegularFilesAreAttached_data();
    void onlyRegularFilesAreAttached();
    void aFifoIsRefusedWithoutOpeningIt();
    void submitChecksTheSizesAgain();
    void rowsShowNamesAsPlainText();
    void aSymlinkShowsItsTarget();
    void hugePictureIsRefusedFromItsHeader();

private:
    QString makeFile(const QString &name, qint64 size);
    QString makePicture(const QString &name, QColor colour);
    // A small PNG picture padded with zeros after its end to exactly size bytes.
    QString makePictureFile(const QString &name, qint64 size);
    QColor thumbnailColour(QLabel *label) const;

    QTemporaryDir *dir = nullptr;
    GLSayboxClient *client = nullptr;
    RefusingPort nobody; // held for the whole suite
};

void TestGLSayboxClient::initTestCase()
{
    // The tests answer Qt's own file dialog; a platform dialog would not be reachable.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Submissions go to a port nothing listens on.
    qputenv("SAYBOX_FTP_URL",
            QStringLiteral("ftp://nobody:secret@127.0.0.1:%1/").arg(nobody.port()).toUtf8());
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

void TestGLSayboxClient::onlyRegularFilesAreAttached_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("asPicture");
    for (const char *kind : {"device", "folder", "socket", "missing"}) {
        QTest::addRow("%s as a file", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s as a picture", kind) << QString::fromLatin1(kind) << true;
    }
}

// Refused at once, each with the name and what it is; nothing counted, nothing shown.
void TestGLSayboxClient::onlyRegularFilesAreAttached()
{
    QFETCH(QString, kind);
    QFETCH(bool, asPicture);
    QString path;
    QString expected;
    QLocalServer socket;
    if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
        expected = QStringLiteral("zero is not an ordinary file (it is a device, a pipe or a "
                                  "socket): only files can be attached.");
    } else if (kind == QLatin1String("folder")) {
        path = dir->filePath(QStringLiteral("logs.png"));
        QVERIFY(QDir().mkpath(path));
        expected = QStringLiteral("logs.png is a folder: only files can be attached.");
    } else if (kind == QLatin1String("socket")) {
        path = dir->filePath(QStringLiteral("s.png"));
        QVERIFY(socket.listen(path));
        expected = QStringLiteral("s.png is not an ordinary file (it is a device, a pipe or a "
                                  "socket): only files can be attached.");
    } else {
        path = dir->filePath(QStringLiteral("gone.png"));
        expected = QStringLiteral("gone.png does not exist.");
    }
    ModalAnswerer answerer;
    QVERIFY(!(asPicture ? client->addPicturePath(path) : client->addAttachmentPath(path)));
    QCOMPARE(answerer.texts, QStringList{expected});
    QVERIFY(client->attachments().isEmpty() && client->pictures().isEmpty());
    QCOMPARE(client->attachedByteCount(), qint64(0));
    QVERIFY(!child<QWidget>(client, "groupBoxFiles")->isVisible());
    QVERIFY(!child<QWidget>(client, "groupBoxPic1")->isVisible());
}

// Opening a FIFO waits for a writer: the form must find out what it is without opening it.
// Should it open it, the helper lets it go after three seconds, and the time shows it.
void TestGLSayboxClient::aFifoIsRefusedWithoutOpeningIt()
{
    for (const bool asPicture : {false, true}) {
        const QString path =
            dir->filePath(asPicture ? QStringLiteral("pipe.png") : QStringLiteral("pipe.log"));
        FifoUnblocker fifo(path, 3000);
        QVERIFY(fifo.valid());
        ModalAnswerer answerer;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!(asPicture ? client->addPicturePath(path) : client->addAttachmentPath(path)));
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(fifo.unblocked(), 0);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts.first().startsWith(QFileInfo(path).fileName() +
                                                   QStringLiteral(" is not an ordinary file")),
                 qPrintable(answerer.texts.first()));
    }
    QVERIFY(client->attachments().isEmpty() && client->pictures().isEmpty());
}

// A file may grow between attaching and Submit: Submit measures again and refuses what is over
// the limits, naming the file and its size now; the row shows that size.
void TestGLSayboxClient::submitChecksTheSizesAgain()
{
    const QString log = makeFile(QStringLiteral("flight.log"), 1048576);
    const QString picture = makePicture(QStringLiteral("shot.png"), Qt::red);
    QVERIFY(client->addAttachmentPath(log));
    QVERIFY(client->addPicturePath(picture));
    child<QLineEdit>(client, "lineEdit")->setText(QStringLiteral("me"));
    child<QTextEdit>(client, "textEdit")->setPlainText(QStringLiteral("It drifts."));
    QSignalSpy started(client, &GLSayboxClient::startUpload);

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(31 * 1048576));
    file.close();
    {
        ModalAnswerer answerer;
        client->submitFeedback();
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("flight.log has grown to 31.00 MB since it was "
                                            "attached: pictures and files together must be at "
                                            "most 5 MB.")});
    }
    QCOMPARE(started.count(), 0);
    QCOMPARE(child<QLabel>(client, "labelFileName1")->text(),
             QStringLiteral("flight.log(31.00 MB)"));

    // Back within the limit, but the picture has grown over its own.
    QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(2000));
    file.close();
    QFile grown(picture);
    QVERIFY(grown.open(QIODevice::ReadWrite) && grown.resize(1048577));
    grown.close();
    {
        ModalAnswerer answerer;
        client->submitFeedback();
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("shot.png has grown to 1.00 MB since "
                                                            "it was attached: each picture must "
                                                            "be at most 1 MB.")});
    }
    QCOMPARE(started.count(), 0);

    // Replaced by something that is no file at all.
    QVERIFY(QFile::remove(picture) && QDir().mkpath(picture));
    {
        ModalAnswerer answerer;
        client->submitFeedback();
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("shot.png is a folder: only files "
                                                            "can be attached.")});
    }
    QVERIFY(QDir(picture).removeRecursively());
    QVERIFY(!makePicture(QStringLiteral("shot.png"), Qt::red).isEmpty());

    // Within every limit, Submit goes ahead with the sizes found now.
    ModalAnswerer none;
    client->submitFeedback();
    QCOMPARE(started.count(), 1);
    QVERIFY(none.texts.isEmpty());
    QCOMPARE(client->attachedByteCount(), 2000 + QFileInfo(picture).size());
    QCOMPARE(child<QLabel>(client, "labelFileName1")->text(), QStringLiteral("flight.log(1.95KB)"));
}

// Names are text, never markup, and control characters show as they are named on the server.
void TestGLSayboxClient::rowsShowNamesAsPlainText()
{
    QVERIFY(client->addAttachmentPath(makeFile(QStringLiteral("<b>bold<b>.txt"), 10)));
    QVERIFY(client->addAttachmentPath(makeFile(QStringLiteral("two\nlines\t.txt"), 20)));
    QLabel *first = child<QLabel>(client, "labelFileName1");
    QLabel *second = child<QLabel>(client, "labelFileName2");
    QCOMPARE(first->textFormat(), Qt::PlainText);
    QCOMPARE(first->text(), QStringLiteral("<b>bold<b>.txt(10 B)"));
    QCOMPARE(second->textFormat(), Qt::PlainText);
    QCOMPARE(second->text(), QStringLiteral("two_lines_.txt(20 B)"));
    // The tool tip shows the name as it is too.
    QVERIFY(first->toolTip().contains(QStringLiteral("&lt;b&gt;bold&lt;b&gt;.txt")));
    QCOMPARE(second->toolTip(), QStringLiteral("two_lines_.txt"));
}

void TestGLSayboxClient::aSymlinkShowsItsTarget()
{
    const QString target = makeFile(QStringLiteral("f7.log"), 300);
    const QString link = dir->filePath(QStringLiteral("new.log"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(client->addAttachmentPath(link));
    QLabel *row = child<QLabel>(client, "labelFileName1");
    QCOMPARE(row->text(), QStringLiteral("new.log \u2192 f7.log(300 B)"));
    QCOMPARE(row->toolTip(), QStringLiteral("new.log \u2192 ") + target);

    const QString picture = makePicture(QStringLiteral("real.png"), Qt::green);
    const QString pictureLink = dir->filePath(QStringLiteral("shown.png"));
    QVERIFY(QFile::link(picture, pictureLink));
    QVERIFY(client->addPicturePath(pictureLink));
    QCOMPARE(child<QLabel>(client, "labelPic1")->toolTip(),
             QStringLiteral("shown.png \u2192 ") + picture);
}

// The size in pixels is read from the header: a picture that would take a gigabyte to decode
// is refused at once, and one within the limit still shows.
void TestGLSayboxClient::hugePictureIsRefusedFromItsHeader()
{
    const QString path = dir->filePath(QStringLiteral("huge.png"));
    QFile file(path);
    const QByteArray png = blackPng(16000, 16000);
    QVERIFY(png.size() < 1048576);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
    file.close();
    ModalAnswerer answerer;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!client->addPicturePath(path));
    qInfo("refusing the 16000 x 16000 picture took %lld ms", clock.elapsed());
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("huge.png is too large a picture (16000 "
                                                        "× 16000 pixels): pictures of up to 16 "
                                                        "megapixels can be attached.")});
    QVERIFY(client->pictures().isEmpty());

    const QString fits = dir->filePath(QStringLiteral("fits.png"));
    QFile small(fits);
    const QByteArray smallPng = blackPng(4000, 3000);
    QVERIFY(small.open(QIODevice::WriteOnly) && small.write(smallPng) == smallPng.size());
    small.close();
    QVERIFY(client->addPicturePath(fits));
    QCOMPARE(thumbnailColour(child<QLabel>(client, "labelPic1")), QColor(Qt::black));
}

QTEST_MAIN(TestGLSayboxClient)
#include "tst_glsayboxclient.moc"
