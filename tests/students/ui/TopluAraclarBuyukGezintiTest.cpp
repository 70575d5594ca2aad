// The bulk tools walked at the size of a real boarding house: a year of 500
// students of two schools in sixteen classes, boys and girls in their own
// buildings, and five year folders. New students typed on the quick grid,
// a correction of 120 ticked students, items handed to a class and taken
// back, a class moved, a search over every year with a damaged file, and
// both data tests printed. Each step is timed and must stay quick; with
// KONAKLIK_STUDENTS_SHOTS set the screens and the printed lists are saved
// there to be looked at.

#include "core/VeriDosyalari.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/GridView.h"
#include "students/ui/BilgiTestiEkranlari.h"
#include "students/ui/Frm_Find_Ogrenci.h"
#include "students/ui/Frm_Toplu_Bilgi_Duzeltme.h"
#include "students/ui/Frm_Zimmet_Islemleri.h"
#include "students/ui/frmtoplusinif.h"
#include "tests/students/YilKopyasi.h"
#include "tests/students/ui/BaslikSigmasi.h"
#include "tests/students/ui/TopluGezinti.h"
#include "tests/support/EkranKapatma.h"
#include "tests/support/SayfaMetinleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kOgrenciSayisi = 500;
const QString kOkul1 = QStringLiteral("Atatürk Anadolu Lisesi");
const QString kOkul2 = QStringLiteral("Mehmet Akif Ersoy Mesleki ve Teknik Anadolu Lisesi");

// Classes 9-A … 12-D; 9-A holds the first 30 boarding numbers, the other
// 470 students are dealt round the other fifteen classes.
QString sinifi(int no)
{
    static const char* siniflar[] = {"9-A",  "9-B",  "9-C",  "9-D",  "10-A", "10-B", "10-C", "10-D",
                                     "11-A", "11-B", "11-C", "11-D", "12-A", "12-B", "12-C", "12-D"};
    return QString::fromLatin1(no <= 30 ? siniflar[0] : siniflar[1 + (no - 31) % 15]);
}

class BuyukGezinti : public studenttest::TopluGezinti {
protected:
    void SetUp() override
    {
        TopluGezinti::SetUp();
        for (const char* d : {"G2", "P4", "G5", "G9"})
            core::oturum().YazmaYetkileri.insert(QString::fromLatin1(d), QStringLiteral("1"));
        core::oturum().MaxKalisYili = QStringLiteral("4");
        core::oturum().OkulIsmi = kOkul1;

        QElapsedTimer t;
        t.start();
        db::Transaction tx(yil_);
        okul(yil_, 1, kOkul1);
        okul(yil_, 2, kOkul2);
        // Boys in building A, girls in B: five floors of ten rooms of six
        // beds each; C holds mixed rooms and a study room on each floor.
        for (const auto& [bina, cinsiyet] : {std::pair{"A", 1}, std::pair{"B", 2}})
            for (int kat = 1; kat <= 5; ++kat)
                for (int o = 1; o <= 10; ++o)
                    oda(yil_, bina, QString::number(kat), QString::number(kat * 100 + o), QStringLiteral("Y"), 6, 6,
                        cinsiyet);
        for (int kat = 1; kat <= 2; ++kat) {
            for (int o = 1; o <= 4; ++o)
                oda(yil_, "C", QString::number(kat), QStringLiteral("C%1").arg(kat * 100 + o), QStringLiteral("Y"), 4, 4,
                    0);
            oda(yil_, "C", QString::number(kat), QStringLiteral("E%1").arg(kat), QStringLiteral("E"), 0, 0, 0);
        }
        const char* erkek[] = {"Ali", "Cem", "Emre", "Oğuz", "Çağrı", "İsmail", "Şükrü", "Ümit"};
        const char* kiz[] = {"Ayşe", "Büşra", "Gül", "İpek", "Şeyma", "Özge", "Çiğdem", "Ümran"};
        const char* soyadlar[] = {"Yıldız", "Öztürk", "Şahin", "Ünal", "Işık", "Çelik", "Güneş", "Doğan", "Kılıç"};
        int erkekSira = 0, kizSira = 0;
        for (int no = 1; no <= kOgrenciSayisi; ++no) {
            const bool kizMi = no % 2 == 0;
            const int sira = kizMi ? kizSira++ : erkekSira++;
            const int kat = sira / 60 + 1, oda = kat * 100 + (sira % 60) / 6 + 1, yatak = sira % 6 + 1;
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                         "Ogr_Nufus_Cinsiyet, Ogr_Yemek, Ogr_Turu, Ogr_Nufus_Ana_Adi, Ogr_Nufus_Baba_Adi) "
                         "VALUES (?,?,?,?,?,?,'0','0','Emine','Kemal')",
                         {no, 2000 + no, QString::fromUtf8(kizMi ? kiz[no % 8] : erkek[no % 8]),
                          QString::fromUtf8(soyadlar[no % 9]), sinifi(no), kizMi ? "K" : "E"},
                         db::FailOnError);
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No, A_Ogr_Bina_No, A_Ogr_Kat_No, "
                         "A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Dolap_No) VALUES (?,?,?,?,?,?,?)",
                         {no, no % 3 == 0 ? 2 : 1, kizMi ? "B" : "A", QString::number(kat), QString::number(oda),
                          QString::number(yatak), QString::number(yatak)},
                         db::FailOnError);
            yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                         {no, QString(372, u' '), QString(372, u' ')}, db::FailOnError);
        }
        yil_.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (7, 'Ayşe', 'Kaya')", {}, db::FailOnError);
        tx.commit();

        // Four earlier years beside this one; the student 77 of this year
        // was there under other numbers. One archive is damaged.
        for (int y = 2022; y <= 2025; ++y) {
            const QString yil = QStringLiteral("%1-%2").arg(y).arg(y + 1);
            studenttest::YilKopyala(yil);
        }
        for (int y = 2022; y <= 2025; ++y) {
            db::Database v = core::YilVeritabaniAc(QString(), QStringLiteral("%1-%2").arg(y).arg(y + 1));
            db::Transaction ytx(v);
            v.execute("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No <> 77", {}, db::FailOnError);
            v.execute("UPDATE OgrenciGenel SET Ogr_Konaklik_No=?, Ogr_Numarasi=? WHERE Ogr_Konaklik_No=77",
                      {y - 2000, y}, db::FailOnError);
            ytx.commit();
            v.close();
        }
        db::Engine::closeAll();
        QFile bozuk(core::YilDbYolu(QStringLiteral("A"), QStringLiteral("2024-2025")));
        EXPECT_TRUE(bozuk.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bozuk.write(QByteArray(4096, 'z'));
        bozuk.close();
        yil_ = core::YilVeritabaniAc(QString());
        arsiv_ = core::YilVeritabaniAc(QStringLiteral("A"));
        std::printf("[ süre ] hazırlık %lld ms\n", t.elapsed());
    }

    // Each step of the walk is timed; a user waits for none of them. The
    // bounds leave room for a busy machine: a step of the tools takes a few
    // milliseconds here, a list of some hundred pages a second or two.
    static constexpr qint64 kAdim = 4000, kListe = 15000;
    void adim(const char* ad, const std::function<void()>& f, qint64 enCokMs = kAdim)
    {
        QElapsedTimer t;
        t.start();
        f();
        const qint64 ms = t.elapsed();
        std::printf("[ süre ] %s %lld ms\n", ad, ms);
        EXPECT_LT(ms, enCokMs) << ad;
    }

    QStringList mesajlar() const
    {
        QStringList m;
        for (const auto& r : p_.records()) m << r.text;
        return m;
    }
};

// One new student of the quick grid.
struct YeniOgrenci {
    QString no, okulNo, adi, soyadi, sinif;
    bool kiz;
    QString bina, kat, oda, yatak;
    QString kalYil;
    int okul;   // position in the school list; -1 leaves it empty
    int turu;   // position in the student-type list
    bool evci;
};

QVector<YeniOgrenci> yeniOgrenciler()
{
    QVector<YeniOgrenci> l;
    const char* adlar[] = {"Barış", "Çınar", "Doğukan", "Eren", "Furkan", "Gökhan", "Hüseyin", "İlker"};
    const char* kizAdlari[] = {"Aslı", "Berfin", "Cansu", "Dilara", "Elif", "Feyza", "Gizem", "Hülya"};
    for (int i = 0; i < 40; ++i) {
        const bool kiz = i >= 20;
        const int k = i % 20;
        YeniOgrenci y;
        y.no = QString::number(601 + i);
        y.okulNo = QString::number(3601 + i);
        y.adi = QString::fromUtf8(kiz ? kizAdlari[k % 8] : adlar[k % 8]);
        y.soyadi = QStringLiteral("Kahramanoğlu");
        y.sinif = i % 2 ? QStringLiteral("9-B") : QStringLiteral("9-C");
        y.kiz = kiz;
        y.bina = kiz ? QStringLiteral("B") : QStringLiteral("A");
        y.kat = QStringLiteral("5");
        y.oda = QString::number(503 + k / 6);
        y.yatak = QString::number(k % 6 + 1);
        y.kalYil = i % 4 == 0 ? QStringLiteral("1") : QString();
        y.okul = i % 3 == 0 ? 1 : 0;
        y.turu = i % 5 == 0 ? 2 : 0;
        y.evci = i % 7 == 0;
        l << y;
    }
    // Row 10 is given the bed that row 1 has; row 30 has no school.
    l[9].oda = QStringLiteral("503");
    l[9].yatak = QStringLiteral("1");
    l[29].okul = -1;
    return l;
}

TEST_F(BuyukGezinti, TheBulkToolsAtASchoolsSize)
{
    using K = students::Frm_Ogrenci_Hizli_Kayit;
    const QString resim = QStringLiteral("buyuk-");
    QVector<YeniOgrenci> yeniler = yeniOgrenciler();

    // 2. Forty new students typed on the quick grid: the number, Enter, the
    // cells; Enter in the last column gives the next row.
    dugumdenAc<K>(u"G2", [&](K& f) {
        grid::Grid& g = f.izgara();
        adim("hızlı giriş, 40 satır yazıldı", [&] {
            for (int i = 0; i < yeniler.size(); ++i) {
                const YeniOgrenci& y = yeniler[i];
                const int r = i + 1;
                ASSERT_EQ(g.maxRows(), r);
                hucreYaz(g, r, K::kKonaklik, y.no);
                g.key(13);
                ASSERT_EQ(g.text(r, K::kKonaklik), y.no) << "a new number was taken for a stored one";
                hucreYaz(g, r, K::kOkulNo, y.okulNo);
                hucreYaz(g, r, K::kAdi, y.adi);
                hucreYaz(g, r, K::kSoyadi, y.soyadi);
                hucreYaz(g, r, K::kSinif, y.sinif);
                g.setActiveCell(r, K::kCinsiyet);
                g.pickComboItem(r, K::kCinsiyet, y.kiz ? 1 : 0);
                yerSec(g, r, y.bina, y.kat, y.oda, y.yatak);
                if (!y.kalYil.isEmpty()) hucreYaz(g, r, K::kKalYil, y.kalYil);
                if (y.okul >= 0) okulSec(g, r, y.okul);
                g.setActiveCell(r, K::kTuru);
                g.pickComboItem(r, K::kTuru, y.turu);
                if (y.evci) g.setText(r, K::kEvci, QStringLiteral("1"));
                g.setActiveCell(r, K::kEvci);
                if (i + 1 < yeniler.size()) g.key(13);
            }
        });
        EXPECT_EQ(g.maxRows(), 40);
        studenttest::BasliklarSigar(f, g);
        studenttest::EtiketlerSigar(f);
        studenttest::EkranResmi(f, resim + QStringLiteral("hizli-kayit"));

        p_.answerMessage(sys::vbOK);
        adim("hızlı giriş, kayıt", [&] { f.kaydetDugmesi()->click(); });
        const QString m = sonMesaj();
        EXPECT_TRUE(m.startsWith(QStringLiteral("38 öğrenci kaydedildi."))) << qPrintable(m);
        // The refused students are named by number and name, as the grid
        // shows them after the save (the stored rows have left it).
        const auto kim = [&](int i) { return yeniler[i].no + u' ' + yeniler[i].adi + u' ' + yeniler[i].soyadi; };
        EXPECT_TRUE(m.contains(QStringLiteral("10. satır (%1): 1 numaralı yatak (Bina: A, Kat: 5, Oda: 503) 1. "
                                              "satırdaki öğrenciye (%2) de verilmiştir.")
                                   .arg(kim(9), kim(0))))
            << qPrintable(m);
        EXPECT_TRUE(m.contains(QStringLiteral("30. satır (%1): Öğrencinin okul bilgisini boş geçemezsiniz.").arg(kim(29))))
            << qPrintable(m);
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.text(1, K::kKonaklik), "610");
        EXPECT_EQ(g.text(1, K::kYatak), "1");
        EXPECT_EQ(g.text(2, K::kKonaklik), "630");
        EXPECT_EQ(g.text(2, K::kOkul), QString());
        EXPECT_TRUE(f.kaydetDugmesi()->isEnabled());
        studenttest::EkranResmi(f, resim + QStringLiteral("hizli-kayit-ret"));
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No BETWEEN 601 AND 640"), 38);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No IN (610, 630)"), 0);

        // Corrected where they stand: the full room offers no bed now, the
        // next one only the bed nobody took; the school picked.
        g.setActiveCell(1, K::kOda);
        g.setActiveCell(1, K::kYatak);
        EXPECT_EQ(g.items(1, K::kYatak), QStringList());
        yerSec(g, 1, QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("504"), QStringLiteral("4"));
        EXPECT_EQ(g.items(1, K::kYatak), QStringList{"4"});
        okulSec(g, 2, 0);
        p_.answerMessage(sys::vbOK);
        f.kaydetDugmesi()->click();
        EXPECT_FALSE(f.kaydetDugmesi()->isEnabled()) << qPrintable(sonMesaj());
        EXPECT_EQ(g.maxRows(), 1);
        testsupport::EkraniKapat(f, f.cikisDugmesi(), testsupport::Kapanis::Cikis);
    });
    yeniler[9].oda = QStringLiteral("504");
    yeniler[9].yatak = QStringLiteral("4");
    yeniler[29].okul = 0;
    {
        // Every stored value as typed.
        db::Recordset rs = yil_.query(
            "SELECT Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Nufus_Cinsiyet, Ogr_Turu, "
            "A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Kaldigi_Yil, A_Ogr_Okul_No, A_Ogr_Evci, "
            "(SELECT COUNT(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=Ogr_Konaklik_No) FROM OgrenciGenel "
            "JOIN OgrenciKonaklik ON A_Ogr_Konaklik_No=Ogr_Konaklik_No WHERE Ogr_Konaklik_No > 600 "
            "ORDER BY Ogr_Konaklik_No");
        int n = 0;
        for (; !rs.eof(); rs.moveNext(), ++n) {
            const YeniOgrenci& y = yeniler[rs.fields(0).asInt() - 601];
            QStringList beklenen{y.no,    y.okulNo, y.adi,   y.soyadi, y.sinif, y.kiz ? "K" : "E", QString::number(y.turu),
                                 y.bina,  y.kat,    y.oda,   y.yatak,  y.kalYil.isEmpty() ? "0" : y.kalYil,
                                 QString::number(y.okul + 1), y.evci ? "1" : "0", "1"};
            QStringList kayitli;
            for (int c = 0; c < 15; ++c) kayitli << rs.fields(c).asString();
            EXPECT_EQ(kayitli, beklenen);
        }
        EXPECT_EQ(n, 40);
    }
    // Opened again: the grid is empty, a stored number is recognised.
    dugumdenAc<K>(u"G2", [&](K& f) {
        grid::Grid& g = f.izgara();
        EXPECT_EQ(g.maxRows(), 1);
        hucreYaz(g, 1, K::kKonaklik, "640");
        g.key(13);
        EXPECT_EQ(sonMesaj(), QStringLiteral("Girilen Numarada Öğrenci Kayıtlı"));
        testsupport::EkraniKapat(f, f.cikisDugmesi(), testsupport::Kapanis::Cikis);
    });

    // 3. The correction of 120 ticked students: meals, a school typed as the
    // user spells it, a room. A boys' room is refused for the girls among
    // them, and nothing is written; a mixed room is taken.
    using D = students::Frm_Toplu_Bilgi_Duzeltme;
    QList<qint64> duzeltilen;
    dugumdenAc<D>(u"P4", [&](D& f) {
        adim("toplu düzeltme, listeleme", [&] { f.Cmd_Goster_Click(); });
        grid::Grid& g = f.Spr_Ogrenci();
        EXPECT_EQ(g.maxRows(), kOgrenciSayisi + 40);
        adim("toplu düzeltme, 120 işaret", [&] {
            for (int r = 1; r <= 120; ++r) g.click(1, r);
        });
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, 1) == QStringLiteral("1")) duzeltilen << g.text(r, 2).toLongLong();
        ASSERT_EQ(duzeltilen.size(), 120);
        auto* yemek = f.kontrol<QCheckBox>(QStringLiteral("Chk_Yemek"));
        auto* okul = f.kontrol<QComboBox>(QStringLiteral("Cmb_Okul_Adi"));
        auto* bina = f.kontrol<QComboBox>(QStringLiteral("Cmb_Bina_No"));
        auto* kat = f.kontrol<QComboBox>(QStringLiteral("Cmb_Kat_No"));
        auto* oda = f.kontrol<QComboBox>(QStringLiteral("Cmb_Oda_No"));
        ASSERT_TRUE(yemek && okul && bina && kat && oda);
        yemek->setCheckState(Qt::Checked);
        okul->setEditText(QStringLiteral("mehmet akif ersoy mesleki ve teknik anadolu lisesi"));
        const auto sec = [&](QComboBox* c, const QString& s, void (D::*tik)()) {
            const int i = c->findText(s);
            ASSERT_GE(i, 0) << qPrintable(s);
            c->setCurrentIndex(i);
            if (tik) (f.*tik)();
        };
        sec(bina, QStringLiteral("A"), &D::Cmb_Bina_No_Click);
        sec(kat, QStringLiteral("5"), &D::Cmb_Kat_No_Click);
        sec(oda, QStringLiteral("510"), nullptr);
        studenttest::BasliklarSigar(f, g);
        studenttest::EtiketlerSigar(f);
        studenttest::EkranResmi(f, resim + QStringLiteral("toplu-duzeltme"));
        p_.answerMessage(sys::vbOK);
        adim("toplu düzeltme, reddedilen kayıt", [&] { EXPECT_FALSE(f.KayitTus_Click()); });
        // The sixty girls among them are all told of, ten by name.
        EXPECT_TRUE(sonMesaj().contains(QStringLiteral(" ve 50 öğrenci daha (toplam 60): Erkekler için ayrılmış odaya kız "
                                                       "öğrenci atanamaz. (Bina: A, Kat: 5, Oda: 510) Hiçbir öğrencinin "
                                                       "bilgisi değiştirilmedi.")))
            << qPrintable(sonMesaj());
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Yemek='1'"), 0);
        EXPECT_EQ(okul->currentText(), QStringLiteral("mehmet akif ersoy mesleki ve teknik anadolu lisesi"));

        sec(bina, QStringLiteral("C"), &D::Cmb_Bina_No_Click);
        sec(kat, QStringLiteral("1"), &D::Cmb_Kat_No_Click);
        sec(oda, QStringLiteral("C101"), nullptr);
        adim("toplu düzeltme, kayıt", [&] { EXPECT_TRUE(f.KayitTus_Click()) << qPrintable(sonMesaj()); });
        EXPECT_FALSE(f.hasUnsavedChanges());
        testsupport::EkraniKapat(f, f.kontrol<QPushButton>(QStringLiteral("Cmd_Cikis")), testsupport::Kapanis::Cikis);
    });
    {
        QStringList nolar;
        for (qint64 n : duzeltilen) nolar << QString::number(n);
        const QString icinde = QStringLiteral(" IN (%1)").arg(nolar.join(u','));
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Yemek='1' AND Ogr_Konaklik_No" + icinde), 120);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Yemek='1'"), 120);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Okul_No=2 AND A_Ogr_Bina_No='C' AND "
                             "A_Ogr_Kat_No='1' AND A_Ogr_Oda_No='C101' AND A_Ogr_Yatak_No IS NULL AND A_Ogr_Konaklik_No" +
                                 icinde),
                  120);
        // The others kept their rooms and beds.
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Yatak_No IS NULL"), 120);
    }

    // 4. Three items to the 30 students of 9-A on one date; a month later
    // two of them come back; the list printed.
    using Z = students::Frm_Zimmet_Islemleri;
    const QStringList esyalar{QStringLiteral("Battaniye"), QStringLiteral("Yastık"), QStringLiteral("Dolap anahtarı")};
    const auto listele = [&](Z& f) {
        f.w_baslangic->setText(QStringLiteral("1"));
        f.w_bitis->setText(QStringLiteral("30"));
        f.Command1->click();
        ASSERT_EQ(f.Spr_Zimmet->grid()->maxRows(), 30);
        f.tumu->click();
        f.Txt[0]->setText(QStringLiteral("7"));
        f.txtAldigi_Tarih->setVbText(QStringLiteral("14.09.2026"));
    };
    dugumdenAc<Z>(u"G5", [&](Z& f) {
        grid::Grid& m = *f.Spr_Malzeme->grid();
        adim("zimmet, listeleme", [&] { listele(f); });
        for (const QString& e : esyalar) {
            f.Cmd_Ekle->click();
            const int r = m.maxRows();
            m.setText(r, 2, e);
            m.setText(r, 3, QStringLiteral("1"));
            m.setText(r, 1, QStringLiteral("1"));
        }
        studenttest::BasliklarSigar(f, m);
        studenttest::BasliklarSigar(f, *f.Spr_Zimmet->grid());
        studenttest::EtiketlerSigar(f);
        studenttest::EkranResmi(f, resim + QStringLiteral("zimmet"));
        adim("zimmet, teslim", [&] { f.KayitTus->click(); });
        EXPECT_EQ(sonMesaj(), QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
        f.close();
    });
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciZimmet"), 90);
    dugumdenAc<Z>(u"G5", [&](Z& f) {
        grid::Grid& m = *f.Spr_Malzeme->grid();
        listele(f);
        ASSERT_EQ(m.maxRows(), 3);
        for (int r = 1; r <= 3; ++r)
            if (m.text(r, 2) != QStringLiteral("Dolap anahtarı")) m.setText(r, 1, QStringLiteral("1"));
        f.txtTeslim_Tarihi->setVbText(QStringLiteral("14.10.2026"));
        // The key not ticked this time stays with the students.
        p_.answerMessage(sys::vbNo);
        p_.answerMessage(sys::vbOK);
        adim("zimmet, iade", [&] { f.KayitTus->click(); });
        EXPECT_EQ(sonMesaj(), QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
        f.tumu->click();  // the caption still offers to untick: the first press clears
        f.tumu->click();
        EXPECT_TRUE(f.Spr_Zimmet->grid()->isChecked(30, 1));
        rpt::Document d;
        adim("zimmet, liste", [&] {
            d = onizlemeyiYakala([&] { f.Cmd_Liste->click(); }, resim + QStringLiteral("Act_Zimmet_Listesi"));
        }, kListe);
        EXPECT_GE(d.count(), 1);
        f.close();
    });
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciZimmet"), 90);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciZimmet WHERE Z_Ogr_Teslim_Tarih IS NOT NULL"), 60);
    // The quantities handed out survive the return, whose grid shows none.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciZimmet WHERE Z_Malzeme_Miktari=1"), 90);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciZimmet WHERE Z_Malzeme_Adi='Dolap anahtarı' AND "
                         "Z_Ogr_Teslim_Tarih IS NULL"),
              30);

    // 5. 28 of the 30 students of 9-A move to 10-A.
    dugumdenAc<students::frmtoplusinif>(u"G9", [&](students::frmtoplusinif& f) {
        QComboBox* s = f.cmb_sinifno();
        s->setCurrentIndex(s->findText(QStringLiteral("9-A")));
        adim("sınıf değiştirme, listeleme", [&] { f.OgrenciTablosuDoldur(); });
        ASSERT_EQ(f.vaSpread2().maxRows(), 30);
        for (int r = 1; r <= 28; ++r) f.vaSpread2_Click(1, r);
        f.txtsinif()->setText(QStringLiteral("10-A"));
        studenttest::BasliklarSigar(f, f.vaSpread2());
        studenttest::EtiketlerSigar(f);
        studenttest::EkranResmi(f, resim + QStringLiteral("toplu-sinif"));
        adim("sınıf değiştirme, kayıt", [&] { EXPECT_TRUE(f.cmd_kaydet_Click()) << qPrintable(sonMesaj()); });
        // The class list starts again on its empty entry; 9-A keeps two.
        s->setCurrentIndex(s->findText(QStringLiteral("9-A")));
        f.OgrenciTablosuDoldur();
        EXPECT_EQ(f.vaSpread2().maxRows(), 2);
        f.close();
    });
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Sinif='9-A'"), 2);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Sinif='10-A'"), 28 + 32);

    // 6. Student 77 searched over the five years, one archive damaged.
    {
        p_.clear();
        students::Frm_Find_Ogrenci f;
        f.w_ogr(2)->setText(QStringLiteral("İsmail"));
        f.w_ogr(3)->setText(QStringLiteral("Çelik"));
        adim("geçmiş yıllarda arama", [&] { f.Cmd_Ara_Click(); });
        const QStringList m = mesajlar();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_TRUE(m.join(u'\n').contains(QStringLiteral("2024-2025 ARSIV.MDB"))) << qPrintable(m.join(u'\n'));
        EXPECT_FALSE(m.last().contains(QStringLiteral("BULUNAMAMIŞTIR"))) << qPrintable(m.last());
        QStringList yillar;
        const grid::Grid& g = f.vaSpread1();
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, 5) == QStringLiteral("İsmail") && !yillar.contains(g.text(r, 1))) yillar << g.text(r, 1);
        EXPECT_EQ(yillar, QStringList({"2026-2027", "2025-2026", "2024-2025", "2023-2024", "2022-2023"}));
        studenttest::BasliklarSigar(f, f.vaSpread1());
        studenttest::EtiketlerSigar(f);
        studenttest::EkranResmi(f, resim + QStringLiteral("gecmis-yil-arama"));
    }

    // 7. Both data tests over every student, printed.
    {
        students::Ogr_Bilgi_Test f;
        f.Command1_Click();
        f.optHepsi()->setChecked(true);
        adim("bilgi testi, tarama", [&] { f.Command3_Click(); });
        EXPECT_GE(f.vaSpread1().maxRows(), kOgrenciSayisi + 40);
        studenttest::BasliklarSigar(f, f.vaSpread2());
        studenttest::EtiketlerSigar(f);
        studenttest::EkranResmi(f, resim + QStringLiteral("Ogr_Bilgi_Test"));
        rpt::Document d;
        adim("bilgi testi, liste", [&] {
            d = onizlemeyiYakala([&] { f.Cmd_Liste_Click(true); }, resim + QStringLiteral("Ar_bilgikontrol"));
        }, kListe);
        EXPECT_GT(d.count(), 5);
    }
    {
        students::Frm_Ogr_Bilgilerinin_Test_Edilmesi f;
        f.Command4_Click();
        adim("seçmeli bilgi testi, tarama", [&] { f.Command3_Click(); });
        EXPECT_GE(f.listeSatirlari().size(), kOgrenciSayisi + 40);
        studenttest::BasliklarSigar(f, f.Spread2());
        studenttest::EtiketlerSigar(f);
        studenttest::EkranResmi(f, resim + QStringLiteral("Frm_Ogr_Bilgilerinin_Test_Edilmesi"));
        rpt::Document d;
        adim("seçmeli bilgi testi, liste", [&] {
            d = onizlemeyiYakala([&] { f.Command2_Click(); }, resim + QStringLiteral("Ar_Ogr_Bilgi_Test_Listesi"));
        }, kListe);
        EXPECT_GT(d.count(), 5);
    }
}

}  // namespace
