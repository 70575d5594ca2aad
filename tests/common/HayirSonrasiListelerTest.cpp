// The list screens that save their rows through one list plan, each driven
// as a clerk would against a second real process on the same year file:
// the clerk and the other copy change the same value, the clerk answers
// "Hayır" to "Kayıt Değişmiş" and the other copy's value stays stored. The
// grid then shows that value, not the clerk's typing, the screen has
// nothing left to save, the clerk's other change is stored, and a later
// save, after the other copy changed the value once more, neither asks nor
// writes the clerk's old typing back.

#include "duty/HizliNobet.h"
#include "duty/ui/frm_nobet_yerleri_tanimlama_hizli.h"
#include "payroll/TopluOdeme.h"
#include "payroll/ui/frmTopluOdemeGirisi.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"
#include "rooms/EtutYerleri.h"
#include "rooms/Frm_OdaCinsiyetAtama.h"
#include "rooms/Frm_etudyerleri.h"
#include "rooms/OdaYerleri.h"
#include "rooms/frm_Odayerleri.h"
#include "tests/rooms/EkranFixture.h"
#include "tests/support/BaskaKopya.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class ListeEkranlari : public roomtest::EkranFixture {
protected:
    void SetUp() override
    {
        oturumAc("2026-2027", {"G3", "G4", "T7", "P7", "P9"});
        auto yaz = [this](const char* sql, const db::Params& p = {}) { v_.execute(sql, p, db::FailOnError); };
        // Two dormitory rooms of any gender and a study room.
        yaz("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, ODA_DolapSayisi, "
            "ODA_M2, ODA_Aciklama, ODA_CINSIYET) VALUES ('A','1','101','Y',4,4,20,'',0), "
            "('A','1','102','Y',3,3,20,'',0), ('A','2','E1','E',6,6,40,'',0)");
        // Students 1-3 in room 101, beds 1-3, seated 1-3 in the study room;
        // every one with an allowance of 100.
        const char* adlar[] = {"Ahmet", "Mehmet", "Ayşe"};
        for (int no = 1; no <= 3; ++no) {
            yaz("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                "A_Ogr_Yatak_No, A_Ogr_Dolap_No, A_Ogr_Harclik) VALUES (?,'A','1','101',?,?,100)",
                {no, QString::number(no), QString::number(no)});
            yaz("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                "VALUES (?,?,?,'Demir','10-B')",
                {no, no + 100, QString::fromUtf8(adlar[no - 1])});
            yaz("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira, "
                "Etud_Sinif_Baskani) VALUES ('A','2','E1',?,?,0)",
                {no, no});
        }
        // Two staff duties of 14.12.2026, of 8 hours each.
        yaz("INSERT INTO GorevYeri (GY_No, GY_Adi) VALUES (1, 'Yemekhane')");
        yaz("INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (3, '08-12', 1)");
        yaz("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (101, 'Fatma', 'Çelik'), (102, 'Ali', 'Kaya')");
        for (int no : {101, 102})
            yaz("INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati) "
                "VALUES (?,'G',3,?,1,8)",
                {QDate(2026, 12, 14), no});
    }

    // The questions "Kayıt Değişmiş" asked since the prompter was cleared.
    int soruSayisi() const
    {
        int n = 0;
        for (const auto& r : p_.records()) n += r.title == QStringLiteral("Kayıt Değişmiş");
        return n;
    }

    sys::FakeClock saat_{QDateTime(QDate(2026, 12, 14), QTime(9, 0))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
};

// Typing into a grid's cell and Enter, as the clerk does.
void HucreyeYaz(grid::Grid& g, int satir, int sutun, const QString& metin)
{
    g.setActiveCell(satir, sutun);
    if (!g.editMode()) g.beginEdit();
    g.setEditText(metin);
    g.key(13, 0, QChar(13));
}

struct Durum {
    const char* ad;
    std::function<std::unique_ptr<forms::Dialog>()> ac;
    // The clerk's changes: the value the other copy changes too, and another.
    std::function<void(forms::Dialog&)> degistir;
    const char* arkadan;        // the other copy's change of the same value
    const char* tekrar;         // ... and its next, after the clerk's save
    const char* kayitliSql;     // the value as stored
    const char* kayitli;        // ... the other copy's, after "Hayır"
    std::function<QString(forms::Dialog&)> gorunen;     // the value as the grid shows it
    const char* gorunmeli;      // ... after "Hayır"
    const char* digerSql;       // the clerk's other change, as stored
    const char* digerKayitli;
};

TEST_F(ListeEkranlari, AValueKeptOnNoIsShownAsStored)
{
    using namespace rooms;
    const Durum durumlar[] = {
        {"room gender", [] { return std::make_unique<Frm_OdaCinsiyetAtama>(); },
         [](forms::Dialog& d) { static_cast<Frm_OdaCinsiyetAtama&>(d).TumOdalaraUygula(1); },
         "UPDATE Oda SET ODA_CINSIYET=2 WHERE ODA_Oda_No='101'", "UPDATE Oda SET ODA_CINSIYET=0 WHERE ODA_Oda_No='101'",
         "SELECT ODA_CINSIYET FROM Oda WHERE ODA_Oda_No='101'", "2",
         [](forms::Dialog& d) { return QString::number(static_cast<Frm_OdaCinsiyetAtama&>(d).odalar().comboIndex(1, 3)); },
         "2", "SELECT ODA_CINSIYET FROM Oda WHERE ODA_Oda_No='102'", "1"},
        {"study-hall seats", [] { return std::make_unique<Frm_etudyerleri>(); },
         // Student 1 down a seat: students 1 and 2 trade seats.
         [](forms::Dialog& d) { ASSERT_TRUE(static_cast<Frm_etudyerleri&>(d).veri()->Asagi(kSagBolme, 1)); },
         "UPDATE EtutOgrencileri SET Etud_Sira=5 WHERE Etud_Konaklik_No=1",
         "UPDATE EtutOgrencileri SET Etud_Sira=6 WHERE Etud_Konaklik_No=1",
         "SELECT Etud_Sira FROM EtutOgrencileri WHERE Etud_Konaklik_No=1", "5",
         // Student 1 in seat 5.
         [](forms::Dialog& d) { return static_cast<Frm_etudyerleri&>(d).siralar(kSagBolme).text(5, kEsNo).trimmed(); },
         "1", "SELECT Etud_Sira FROM EtutOgrencileri WHERE Etud_Konaklik_No=2", "1"},
        {"room places", [] { return std::make_unique<frm_Odayerleri>(); },
         // Delete on bed 1: student 1 out of the room, 2 and 3 up one bed.
         [](forms::Dialog& d) {
             grid::Grid& y = static_cast<frm_Odayerleri&>(d).yataklar();
             y.setActiveCell(1, kYsNo);
             y.key(46);
         },
         // The other copy moves student 2 with his locker: the locker the
         // clerk's move gives student 3 is then free.
         "UPDATE OgrenciKonaklik SET A_Ogr_Yatak_No='4', A_Ogr_Dolap_No='4' WHERE A_Ogr_Konaklik_No=2",
         "UPDATE OgrenciKonaklik SET A_Ogr_Yatak_No='3', A_Ogr_Dolap_No='3' WHERE A_Ogr_Konaklik_No=2",
         "SELECT A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=2", "4",
         // Student 2 in bed 4.
         [](forms::Dialog& d) { return static_cast<frm_Odayerleri&>(d).yataklar().text(4, kYsNo).trimmed(); }, "2",
         "SELECT A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=3", "2"},
        {"bulk payment", [] { return std::make_unique<payroll::frmTopluOdemeGirisi>(); },
         // 750 into the ticked students 1 and 3.
         [this](forms::Dialog& d) {
             auto& f = static_cast<payroll::frmTopluOdemeGirisi&>(d);
             grid::Grid& g = f.izgara();
             for (int r = 1; r <= g.maxRows(); ++r)
                 if (g.value(r, payroll::kOdemeKonaklikNo) != QLatin1String("2")) g.click(payroll::kOdemeSec, r);
             f.txtTutar->setText(QStringLiteral("750"));
             p_.answerMessage(sys::vbYes);   // "... Aktarılsın mı?"
             f.Command1->click();
         },
         "UPDATE OgrenciKonaklik SET A_Ogr_Harclik=999 WHERE A_Ogr_Konaklik_No=1",
         "UPDATE OgrenciKonaklik SET A_Ogr_Harclik=5 WHERE A_Ogr_Konaklik_No=1",
         "SELECT A_Ogr_Harclik FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1", "999",
         [](forms::Dialog& d) {
             const grid::Grid& g = static_cast<payroll::frmTopluOdemeGirisi&>(d).izgara();
             for (int r = 1; r <= g.maxRows(); ++r)
                 if (g.value(r, payroll::kOdemeKonaklikNo) == QLatin1String("1")) return g.value(r, payroll::kOdemeTutar);
             return QString();
         },
         "999", "SELECT A_Ogr_Harclik FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=3", "750"},
        {"quick duty", [] { return std::make_unique<duty::frm_nobet_yerleri_tanimlama_hizli>(); },
         // The hours of both duties of the day.
         [](forms::Dialog& d) {
             auto& f = static_cast<duty::frm_nobet_yerleri_tanimlama_hizli&>(d);
             f.msk_tarih->setVbText(QStringLiteral("14.12.2026"));
             f.Command1->click();
             ASSERT_EQ(f.sp1().maxRows(), 2);
             ASSERT_EQ(f.sp1().text(1, duty::hizli::No), "101");
             HucreyeYaz(f.sp1(), 1, duty::hizli::Saat, QStringLiteral("10"));
             HucreyeYaz(f.sp1(), 2, duty::hizli::Saat, QStringLiteral("10"));
         },
         "UPDATE Nobet SET GR_NobetSaati=6 WHERE GR_No=101", "UPDATE Nobet SET GR_NobetSaati=4 WHERE GR_No=101",
         "SELECT GR_NobetSaati FROM Nobet WHERE GR_No=101", "6",
         [](forms::Dialog& d) {
             return static_cast<duty::frm_nobet_yerleri_tanimlama_hizli&>(d).sp1().text(1, duty::hizli::Saat).trimmed();
         },
         "6", "SELECT GR_NobetSaati FROM Nobet WHERE GR_No=102", "10"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        p_.clear();
        std::unique_ptr<forms::Dialog> f = d.ac();
        ASSERT_FALSE(f->hasUnsavedChanges());
        d.degistir(*f);
        ASSERT_TRUE(f->hasUnsavedChanges()) << qPrintable(p_.count() ? p_.last().text : QString());
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(v_.path(), QString::fromUtf8(d.arkadan)));

        p_.clear();
        p_.answerMessage(sys::vbNo);
        EXPECT_TRUE(f->saveChanges()) << qPrintable(p_.count() ? p_.last().text : QString());
        EXPECT_EQ(soruSayisi(), 1);
        EXPECT_EQ(alan(QString::fromUtf8(d.kayitliSql)), d.kayitli);
        EXPECT_EQ(alan(QString::fromUtf8(d.digerSql)), d.digerKayitli);
        // The grid shows what is stored, and nothing is left to save.
        EXPECT_EQ(d.gorunen(*f), d.gorunmeli);
        EXPECT_FALSE(f->hasUnsavedChanges());

        // The other copy changes the value again: a later save has nothing
        // of the clerk's to write over it, nor to ask about.
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(v_.path(), QString::fromUtf8(d.tekrar)));
        const QString tekrar = alan(QString::fromUtf8(d.kayitliSql));
        p_.clear();
        f->saveChanges();
        EXPECT_EQ(soruSayisi(), 0);
        EXPECT_EQ(alan(QString::fromUtf8(d.kayitliSql)), tekrar);
        f->done(0);
    }
}

}  // namespace
