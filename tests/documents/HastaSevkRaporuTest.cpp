// The sick-referral layouts: one referral paper a page on A4 or A5 with the
// treatment-cost note per paper, the civil-servant form for ticked free
// boarders, and the combined document keeping each page's paper size.

#include "documents/HastaSevk.h"
#include "documents/HastaSevkRaporu.h"
#include "platform/report/Document.h"
#include "platform/report/Exporters.h"
#include "platform/report/TextMeasurer.h"
#include "tests/documents/SayfaMetinleri.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"
#include "tests/support/OturumKapsami.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;

const QSizeF kA4(11906, 16838), kA5(8391, 11906);

class HastaSevkRaporuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oturum_ = std::make_unique<testsupport::OturumKapsami>(kok_.path(), QStringLiteral("2026-2027"));
        core::oturum().OkulIsmi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
    }
    void TearDown() override { oturum_.reset(); }

    static QList<QStringList> kagitlar()
    {
        const SevkKagidiOrtak ortak{{QStringLiteral("T.C."), QStringLiteral("ANKARA VALİLİĞİ"),
                                     QStringLiteral("Çankaya İlçe Milli Eğitim Müdürlüğü"),
                                     QStringLiteral("Atatürk Anadolu Lisesi Müdürlüğü")},
                                    QStringLiteral("540 / 17"),
                                    QStringLiteral("14/12/2026"),
                                    QStringLiteral("ANKARA EĞİTİM VE ARAŞTIRMA HASTANESİ BAŞTABİPLİĞİNE"),
                                    {QStringLiteral("Hatice Demir"), QStringLiteral("Müdür"), QString()},
                                    QStringLiteral("ATATÜRK ANADOLU LİSESİ")};
        const SevkOgrencisi ogr[] = {
            {QStringLiteral("1"), QStringLiteral("9-A"), QStringLiteral("104"), QStringLiteral("Ayşe"),
             QStringLiteral("Demir"), QVariant()},
            {QStringLiteral("0"), QStringLiteral("10-B"), QStringLiteral("211"), QStringLiteral("Mehmet Ali"),
             QStringLiteral("Yılmaz"), QStringLiteral("12345678901")},
            {QStringLiteral("2"), QStringLiteral("11-C"), QStringLiteral("305"), QStringLiteral("Zeynep"),
             QStringLiteral("Kutlu"), QStringLiteral("23456789012")},
        };
        QList<QStringList> l;
        const char* okulNo[] = {"315", "0", "1207"};
        for (int i = 0; i < 3; ++i) l << SevkSatiri(ortak, ogr[i], QString::fromLatin1(okulNo[i]));
        return l;
    }
    // The student list: tick, number, name, surname, school, kind, class,
    // school number, identity number.
    static QList<QStringList> liste()
    {
        return {
            {"1", "104", "Ayşe", "Demir", "Atatürk AL", "0", "9-A", "315", "0"},
            {"1", "211", "Mehmet Ali", "Yılmaz", "Atatürk AL", "1", "10-B", "0", "12345678901"},
            {"0", "212", "Can", "Koç", "Atatürk AL", "1", "10-B", "44", "0"},
            {"1", "305", "Zeynep", "", "Fen Lisesi", " 1 ", "11-C", "1207", "23456789012"},
        };
    }
    static MemurFormuBilgileri bilgi()
    {
        return {QStringLiteral("ATATÜRK ANADOLU LİSESİ"), QStringLiteral("Hatice Demir"), QStringLiteral("Okul Müdürü"),
                QStringLiteral("14.12.2026"), QStringLiteral("1453"), QStringLiteral("Çankaya Devlet Hastanesi"),
                QString(), QString(), QStringLiteral("Ankara Şehir Hastanesi"), QStringLiteral("15.12.2026"),
                QStringLiteral("88"), QString(), QString(), QString()};
    }
    static void pdf(const rpt::Document& d, const char* ad)
    {
        if (qEnvironmentVariableIsSet("KONAKLIK_DOCUMENTS_PDF")) {
            EXPECT_EQ(goldens::pdf(d, qEnvironmentVariable("KONAKLIK_DOCUMENTS_PDF") + u'/' + QLatin1String(ad)), "");
        }
    }

    QTemporaryDir kok_;
    std::unique_ptr<testsupport::OturumKapsami> oturum_;
};

TEST_F(HastaSevkRaporuTest, FullPagePapersOneAPageWithTheNotePerPaper)
{
    auto r = rpt::make<HastaSevkRaporu>(kagitlar(), false);
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    for (int i = 0; i < 3; ++i) {
        const auto& p = r->pages().page(i);
        EXPECT_EQ(p.sizeTw, kA4);
        EXPECT_EQ(Metinler(p, "Field43"), QStringList{"Tabip"});
        EXPECT_EQ(Metinler(p, "Field46"), QStringList{"İmza-Mühür"});
    }
    // The paying boarder's paper has no note; the free boarder's and the
    // scholarship holder's have it.
    EXPECT_TRUE(Metinler(r->pages().page(0), "Field52").isEmpty());
    EXPECT_EQ(Metinler(r->pages().page(1), "Field52").size(), 1);
    EXPECT_EQ(Metinler(r->pages().page(2), "Field52").size(), 1);
    EXPECT_TRUE(Metinler(r->pages().page(1), "F8").join(u' ').contains(QStringLiteral("Mehmet Ali Yılmaz")));
    EXPECT_TRUE(Metinler(r->pages().page(2), "F14").join(u' ').contains(QStringLiteral("Kutlu'nun")));
    const QString hata = goldens::check("AR_HastaSevk.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdf(r->pages(), "AR_HastaSevk.pdf");
}

TEST_F(HastaSevkRaporuTest, HalfPagePapersOnA5AlwaysWithTheNote)
{
    auto r = rpt::make<HastaSevkRaporu>(kagitlar(), true);
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r->pages().page(i).sizeTw, kA5);
        EXPECT_EQ(Metinler(r->pages().page(i), "Field52").size(), 1) << i;
        EXPECT_EQ(Metinler(r->pages().page(i), "F13").size(), 1) << i;
    }
    const QString hata = goldens::layoutFaults(QStringLiteral("AR_HastaSevkYarim"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdf(r->pages(), "AR_HastaSevkYarim.pdf");

    // The date written under the decision box, set to its right, ends inside
    // the box's right side on both papers: it does not poke out of it.
    for (const bool yarim : {false, true}) {
        auto k = rpt::make<HastaSevkRaporu>(kagitlar(), yarim);
        k->run();
        ASSERT_GE(k->pages().count(), 1);
        const rpt::page::Text *tarih = nullptr, *kutu = nullptr;
        for (const auto& it : k->pages().page(0).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&it)) {
                if (t->name == QLatin1String("Field41")) tarih = t;
                if (t->name == QLatin1String("Field40")) kutu = t;
            }
        ASSERT_TRUE(tarih && kutu);
        const double sonu = tarih->box.right() - tarih->padRight;  // where the right-set date ends
        EXPECT_LE(sonu, kutu->box.right() + 0.5) << (yarim ? "half page" : "full page");
    }

    auto bos = rpt::make<HastaSevkRaporu>(QList<QStringList>{}, true);
    bos->run();
    EXPECT_EQ(bos->pages().count(), 0);
}

TEST_F(HastaSevkRaporuTest, CivilServantFormForTickedFreeBoardersOnly)
{
    auto r = rpt::make<HastaSevkMemurRaporu>(liste(), bilgi());
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    const auto& p = r->pages().page(0);
    EXPECT_EQ(p.sizeTw, kA5);
    EXPECT_EQ(Metinler(p, "Field2"), QStringList{"Mehmet Ali Yılmaz"});
    EXPECT_EQ(Metinler(p, "Field3"), QStringList{"12345678901"});
    EXPECT_EQ(Metinler(p, "Field6"), QStringList{"D.P.Y."});
    EXPECT_EQ(Metinler(p, "Field7"), QStringList{"ATATÜRK ANADOLU LİSESİ"});
    // A record date and number left empty print nothing, not a lone " / ".
    EXPECT_TRUE(Metinler(p, "Field12").isEmpty());
    EXPECT_EQ(Metinler(p, "Field19"), QStringList{"15.12.2026 / 88"});
    EXPECT_TRUE(Metinler(p, "Field27").isEmpty());
    EXPECT_EQ(Metinler(p, "Label6"), QStringList{QStringLiteral("6- ")});
    EXPECT_EQ(Metinler(p, "Label8"), QStringList{QStringLiteral("8-KURUM YETKİLİSİNİN SOYADI,ADI,ÜNVANI,İMZASI")});
    // The surname is empty: first name and one blank.
    EXPECT_EQ(Metinler(r->pages().page(1), "Field2"), QStringList{"Zeynep "});
    // Each box: its title on the top line, its value on a line of its own
    // below it, as wide as the box (the report insets both from its lines);
    // the three institution columns print their values at one height.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19, 26, 27}) {
        const rpt::TextControl* baslik = r->text(QStringLiteral("Label%1").arg(n));
        const rpt::TextControl* deger = r->text(QStringLiteral("Field%1").arg(n));
        EXPECT_DOUBLE_EQ(deger->left(), baslik->left()) << n;
        EXPECT_DOUBLE_EQ(deger->width(), baslik->width()) << n;
        EXPECT_GE(deger->top(), baslik->top() + rpt::TextMeasurer::lineHeight(baslik->font)) << n;
        EXPECT_LE(deger->top() + deger->height(), baslik->top() + baslik->height()) << n;
    }
    EXPECT_DOUBLE_EQ(r->text(u"Field11")->top(), r->text(u"Field18")->top());
    EXPECT_DOUBLE_EQ(r->text(u"Field12")->top(), r->text(u"Field27")->top());
    // Every caption stands whole inside its box: a long one goes on over
    // the lines it needs, each as wide as the box allows.
    EXPECT_EQ(Metinler(p, "Label16"), QStringList{QStringLiteral("16-MUAYENE EDENİN SOYADI,ADI,İMZASI,TARİH")});
    for (const auto& oge : p.items) {
        const auto* t = std::get_if<rpt::page::Text>(&oge);
        static const QRegularExpression kutuBasligi(QStringLiteral("^Label([1-9]|[12][0-9]|3[0-3])$"));
        if (!t || !kutuBasligi.match(t->name).hasMatch()) continue;
        for (const QString& satir : t->lines)
            EXPECT_LE(rpt::TextMeasurer::width(t->font, satir), t->box.width() - t->padLeft - t->padRight + 0.01)
                << qPrintable(t->name) << " " << qPrintable(satir);
        EXPECT_LE(t->lines.size() * t->lineHeight, t->box.height()) << qPrintable(t->name);
    }
    const QString hata = goldens::check("AR_S_HASTAYARIMYENI.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    // The letters keep the engine's room from their lines.
    {
        const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
        EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
    }
    pdf(r->pages(), "AR_S_HASTAYARIMYENI.pdf");
}

TEST_F(HastaSevkRaporuTest, CivilServantFormRecordBoxesJoinOnlyWhatIsFilledIn)
{
    struct Durum {
        const char* tarih;
        const char* no;
        const char* basilan;
    };
    const Durum durumlar[] = {
        {"15.12.2026", "88", "15.12.2026 / 88"},
        {"15.12.2026", "", "15.12.2026"},
        {"", "88", "88"},
        {"__.__.____", "88", "88"},  // a date box holding only its mask
        {"__.__.____", "", ""},
        {"", "", ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.tarih) + "|" + d.no);
        MemurFormuBilgileri b = bilgi();
        b.kurulusKayitTarihi = b.saglikKurumTarih = b.saglikKurumTarih2 = QString::fromUtf8(d.tarih);
        b.kurulusNo = b.saglikKurumNo = b.saglikKurumNo2 = QString::fromUtf8(d.no);
        auto r = rpt::make<HastaSevkMemurRaporu>(liste(), b);
        r->run();
        ASSERT_GE(r->pages().count(), 1) << qPrintable(r->lastError());
        const QStringList beklenen =
            *d.basilan ? QStringList{QString::fromUtf8(d.basilan)} : QStringList{};  // an empty box prints nothing
        for (const char* kutu : {"Field12", "Field19", "Field27"})
            EXPECT_EQ(Metinler(r->pages().page(0), kutu), beklenen) << kutu;
    }
}

TEST_F(HastaSevkRaporuTest, CombinedDocumentKeepsEachPagesSize)
{
    auto kagit = rpt::make<HastaSevkRaporu>(kagitlar().mid(0, 1), false);
    kagit->run();
    auto form = rpt::make<HastaSevkMemurRaporu>(liste(), bilgi());
    form->run();
    auto b = BirlesikSevkBelgesi(kagit->pages(), form->pages());
    b->run();  // shows the committed pages, makes none
    ASSERT_EQ(b->pages().count(), 3);
    EXPECT_EQ(b->pages().page(0).sizeTw, kA4);
    EXPECT_EQ(b->pages().page(1).sizeTw, kA5);
    EXPECT_EQ(b->pages().page(2).sizeTw, kA5);
    EXPECT_EQ(Metinler(b->pages().page(0), "F1"), QStringList{"T.C."});
    EXPECT_EQ(Metinler(b->pages().page(2), "Field2"), QStringList{"Zeynep "});
    EXPECT_FALSE(b->printer().paperSet);  // the printer takes each page's size
    EXPECT_EQ(b->toolbar().tool(21)->caption, QStringLiteral("&Kapat"));
    const QString hata = goldens::check("Act_HastaSevkBirlesik.txt", b->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    // The letters keep the engine's room from their lines.
    {
        const QString yakin = testsupport::cizgiyeYakinMetinler(b->pages());
        EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
    }
    pdf(b->pages(), "Act_HastaSevkBirlesik.pdf");
}

}  // namespace
}  // namespace documentstest
