// The Student-table window and its picture: a greyscale baseline JPEG in the resources, decoded
// with libjpeg and shown at its natural size.
#include "windows/forms/student_table_texts.h"
#include "windows/forms/student_table_window.h"
#include "windows/platform/jpeg_decoder.h"

#include <boost/math/distributions/students_t.hpp>

#include <QFile>
#include <QLabel>
#include <QTest>

#include "tests/windows/ui_fixture.h"

namespace st = talviro::student_table;

namespace {

QByteArray pictureBytes()
{
    QFile file(QStringLiteral(":/images/student_table.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The frame header of a JPEG stream: which start-of-frame marker, precision, size, components.
struct FrameHeader {
    int marker = 0;
    int precision = 0;
    int height = 0;
    int width = 0;
    int components = 0;
};

FrameHeader readFrameHeader(const QByteArray &jpeg)
{
    FrameHeader header;
    const auto byte = [&](qsizetype i) { return i < jpeg.size() ? int(uchar(jpeg[i])) : -1; };
    if (byte(0) != 0xFF || byte(1) != 0xD8)
        return header;
    qsizetype at = 2;
    while (byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        const int length = byte(at + 2) * 256 + byte(at + 3);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            header.marker = marker;
            header.precision = byte(at + 4);
            header.height = byte(at + 5) * 256 + byte(at + 6);
            header.width = byte(at + 7) * 256 + byte(at + 8);
            header.components = byte(at + 9);
            return header;
        }
        at += 2 + length;
    }
    return header;
}

} // namespace

class TestStudentTableWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { m_form = new talviro::StudentTableWindow; }
    void cleanup() { delete m_form; }

    void window()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Form4"));
        QCOMPARE(m_form->size(), QSize(566, 219));
        QVERIFY(m_form->minimumSize() != m_form->maximumSize());
        const auto children = m_form->findChildren<QWidget *>();
        QCOMPARE(children.size(), 1); // Image1 only: no menu, no buttons
        QCOMPARE(ui_test::control<QLabel>(m_form, "Image1")->geometry(), QRect(0, 0, 561, 217));
        QCOMPARE(ui_test::control<QLabel>(m_form, "Image1")->focusPolicy(), Qt::NoFocus);
    }

    void pictureIsBaselineGreyscale()
    {
        const FrameHeader header = readFrameHeader(pictureBytes());
        QCOMPARE(header.marker, 0xC0); // SOF0: baseline sequential, Huffman coded
        QCOMPARE(header.precision, 8);
        QCOMPARE(header.width, st::pictureWidth);
        QCOMPARE(header.height, st::pictureHeight);
        QCOMPARE(header.components, 1);
    }

    void pictureDecodesToTheTableLines()
    {
        QString error;
        const QImage picture = talviro::decodeGreyJpeg(pictureBytes(), &error);
        QVERIFY2(!picture.isNull(), qPrintable(error));
        QCOMPARE(picture.format(), QImage::Format_Grayscale8);
        QCOMPARE(picture.size(), QSize(559, 213));
        const auto grey = [&](int x, int y) { return qGray(picture.pixel(x, y)); };
        // Black lines on white: each column line crossed halfway down a cell, each row line at
        // the left of the first column (clear of the numbers), white just beside them.
        for (int x : st::columnLines) {
            QVERIFY2(grey(x, 118) < 96, qPrintable(QStringLiteral("column line at x %1").arg(x)));
            QVERIFY(grey(x + 3, 118) > 200);
        }
        for (int y : st::rowLines) {
            QVERIFY2(grey(40, y) < 96, qPrintable(QStringLiteral("row line at y %1").arg(y)));
            QVERIFY(grey(40, y + 4) > 200 ||
                    y == st::rowLines.front()); // the diagonal crosses the corner cell
        }
        QVERIFY(grey(1, 1) > 230 && grey(557, 211) > 230); // white margins
        // The diagonal of the corner cell, from its top-left to its bottom-right corner.
        QVERIFY(grey(72, 21) < 160);
    }

    void brokenJpegIsAnErrorNotAnExit_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a JPEG") << QByteArray("GIF89a and then some bytes");
        QTest::newRow("header only") << pictureBytes().left(40);
    }
    void brokenJpegIsAnErrorNotAnExit()
    {
        QFETCH(QByteArray, data);
        QString error;
        QVERIFY(talviro::decodeGreyJpeg(data, &error).isNull());
        QVERIFY(!error.isEmpty());
    }

    void pictureIsDecodedOnFirstShowAtNaturalSize()
    {
        QVERIFY(ui_test::control<QLabel>(m_form, "Image1")->pixmap().isNull()); // nothing decoded at start-up
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        const QPixmap shown = ui_test::control<QLabel>(m_form, "Image1")->pixmap();
        QCOMPARE(shown.size(), QSize(559, 213));
        QVERIFY(!ui_test::control<QLabel>(m_form, "Image1")->hasScaledContents());
        QCOMPARE(ui_test::control<QLabel>(m_form, "Image1")->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // A larger window leaves the picture as it is.
        m_form->resize(900, 500);
        QCOMPARE(ui_test::control<QLabel>(m_form, "Image1")->geometry(), QRect(0, 0, 561, 217));
        QCOMPARE(ui_test::control<QLabel>(m_form, "Image1")->pixmap().size(), QSize(559, 213));
    }

    void closingOnlyHides()
    {
        m_form->show();
        QVERIFY(m_form->close());
        QVERIFY(!m_form->isVisible());
        QVERIFY(!m_form->testAttribute(Qt::WA_QuitOnClose));
        m_form->show();
        QVERIFY(m_form->isVisible());
        QCOMPARE(ui_test::control<QLabel>(m_form, "Image1")->pixmap().size(), QSize(559, 213));
    }

    // Every coefficient is the two-sided Student quantile for n - 1 degrees of freedom, rounded to
    // one decimal; the heading texts are the levels.
    void coefficientsAreStudentQuantiles()
    {
        for (int n = st::firstN; n <= st::lastN; ++n) {
            const boost::math::students_t distribution(n - 1);
            for (std::size_t level = 0; level < st::levels.size(); ++level) {
                const double t = boost::math::quantile(distribution, (1 + st::levels[level]) / 2);
                const QString expected = QString::number(t, 'f', 1).replace('.', ',');
                const auto text = st::coefficientTexts[n - st::firstN][level];
                QCOMPARE(QString::fromUtf8(text.data(), qsizetype(text.size())), expected);
            }
        }
    }

    void accessibleDescriptionReadsTheTable()
    {
        const QString description = ui_test::control<QLabel>(m_form, "Image1")->accessibleDescription();
        QCOMPARE(description, talviro::studentTableDescription());
        QVERIFY(!ui_test::control<QLabel>(m_form, "Image1")->accessibleName().isEmpty());
        QVERIFY(description.contains(QStringLiteral("n = 2: 0,8 — 3,1; 0,9 — 6,3; 0,95 — 12,7.")));
        QVERIFY(description.contains(QStringLiteral("n = 10: 0,8 — 1,4; 0,9 — 1,8; 0,95 — 2,3.")));
        QCOMPARE(description.count(QLatin1Char('\n')), st::lastN - st::firstN + 1);
    }

private:
    talviro::StudentTableWindow *m_form = nullptr;
};

QTEST_MAIN(TestStudentTableWindow)
#include "test_student_table_window.moc"
