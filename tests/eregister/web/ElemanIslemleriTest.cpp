/*
 * Drives the element helper class against a fixed page of the test site: writing and reading
 * values, ticks, lists and tables, clicking, and submitting forms. The mode passed to a call
 * decides how the element is found and which of its properties is used. A missing element gives an
 * empty result, and after a write the browser's ConnOk flag, not the return value, tells that
 * nothing was found. Each test begins on a freshly loaded page, so changes to it do not carry
 * over.
 */
#include "tests/eregister/web/TarayiciFixture.h"

using namespace eregister;

class ElemanIslemleriTesti : public TarayiciTesti {
protected:
    // The base may skip the test, but a skip there leaves only the base's own SetUp, so it is
    // checked again before a page is opened. Loading the page here resets all its fields.
    void SetUp() override
    {
        TarayiciTesti::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(ac(QStringLiteral("/elemanlar.html")), site_->adres(QStringLiteral("/elemanlar.html")));
    }
};

TEST_F(ElemanIslemleriTesti, ValuesBoxesAndTicks)
{
    // Mode 1 finds by id only; reading falls back to the name.
    elemanlar_->ElemanIslem(QStringLiteral("txtAd"), QStringLiteral("yeni"), mod::Deger);
    // This field has a name but no id. The write misses it and clears ConnOk, and the read further
    // down still gives its first value.
    elemanlar_->ElemanIslem(QStringLiteral("txtYalnizAd"), QStringLiteral("yazilmaz"), mod::Deger);
    EXPECT_FALSE(tarayici_->ConnOk);
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("txtAd"), 1), QStringLiteral("yeni"));
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("txtYalnizAd"), 2), QStringLiteral("adla"));
    EXPECT_EQ(elemanlar_->GirisDegeri(QStringLiteral("txtAd"), false), QStringLiteral("yeni"));

    EXPECT_TRUE(elemanlar_->IsaretliMi(QStringLiteral("chkTamGun_0")));
    // The mode decides what is looked at: the same ticked box is not reported as ticked when asked
    // for with mod::Deger.
    EXPECT_FALSE(elemanlar_->IsaretliMi(QStringLiteral("chkTamGun_0"), mod::Deger));
    // "0" clears a box and "1" ticks it. Starting from one box ticked and swapping the two shows
    // that both directions work.
    elemanlar_->ElemanIslem(QStringLiteral("chkTamGun_0"), QStringLiteral("0"), mod::Isaret);
    elemanlar_->ElemanIslem(QStringLiteral("chkTamGun_1"), QStringLiteral("1"), mod::Isaret);
    EXPECT_FALSE(elemanlar_->IsaretliMi(QStringLiteral("chkTamGun_0")));
    EXPECT_TRUE(elemanlar_->IsaretliMi(QStringLiteral("chkTamGun_1")));
    // Read with mode 4, a tick comes back as the text True and not as the "1" it was set with.
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("chkTamGun_1"), 4), QStringLiteral("True"));
    EXPECT_EQ(elemanlar_->GirisDegeri(QStringLiteral("rdCinsiyet"), true), QStringLiteral("K"));

    elemanlar_->ElemanIslem(QStringLiteral("txaNot"), QStringLiteral("iki\nsatır"), mod::CokSatir);
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("txaNot"), 6), QStringLiteral("iki\nsatır"));
}

TEST_F(ElemanIslemleriTesti, ListsOfOneNameAreReadAndSetTogether)
{
    // Option texts and values come back as one string joined by this control character.
    const QChar ayrac(6);
    // Two lists share the name: 5-A, 5-B and 6-A are in the first, 5-A and 7-C in the second. They
    // are read one after the other, and the repeated 5-A is kept.
    EXPECT_EQ(elemanlar_->SecenekMetinleri(QStringLiteral("ddlSinif")),
              QStringList({"5-A", "5-B", "6-A", "5-A", "7-C"}).join(ayrac));
    EXPECT_EQ(elemanlar_->SecenekDegerleri(QStringLiteral("ddlSinif")), QStringList({"1", "2", "3", "1", "4"}).join(ayrac));
    EXPECT_EQ(elemanlar_->SecenekMetinleri(QStringLiteral("ddlBos")), QString());
    // The first list's selected text, the last list's selected value.
    EXPECT_EQ(elemanlar_->SeciliSecenekMetni(QStringLiteral("ddlSinif")), QStringLiteral("5-B"));
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("ddlSinif"), 5), QStringLiteral("4"));

    // Both lists have this text, so both change: the first now shows 5-A and the last has the
    // value 1.
    elemanlar_->ElemanIslem(QStringLiteral("ddlSinif"), QStringLiteral("5-A"), mod::Liste);   // by text
    EXPECT_EQ(elemanlar_->SeciliSecenekMetni(QStringLiteral("ddlSinif")), QStringLiteral("5-A"));
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("ddlSinif"), 5), QStringLiteral("1"));
    // The last list has no such value and keeps its selection, so it still reads 1 below.
    elemanlar_->ElemanIslem(QStringLiteral("ddlSinif"), QStringLiteral("3"), mod::Liste);   // by value, first list only has it
    EXPECT_EQ(elemanlar_->SeciliSecenekMetni(QStringLiteral("ddlSinif")), QStringLiteral("6-A"));
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("ddlSinif"), 5), QStringLiteral("1"));
}

TEST_F(ElemanIslemleriTesti, AMissingElementGivesNothingAndChangesNothing)
{
    // Each reading mode has its own way to the element, so each is tried on a missing one.
    for (int kip : {1, 4, 5, 6, 9, 3})
        EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("yokBoyle"), kip), QString()) << kip;
    // The call returns true although nothing was written; only ConnOk shows the miss.
    EXPECT_TRUE(elemanlar_->ElemanIslem(QStringLiteral("yokBoyle"), QStringLiteral("x"), mod::Deger));
    EXPECT_FALSE(tarayici_->ConnOk);
    EXPECT_FALSE(elemanlar_->IsaretliMi(QStringLiteral("yokBoyle")));
    EXPECT_EQ(elemanlar_->GirisDegeri(QStringLiteral("yokBoyle"), false), QString());
    EXPECT_EQ(tarayici_->adres(), site_->adres(QStringLiteral("/elemanlar.html")));
}

TEST_F(ElemanIslemleriTesti, QuotesAndScriptTextStayValues)
{
    // Holds the characters that end a string, a template or a script block in JavaScript and HTML,
    // along with U+2028, which older JavaScript treats as a line end. All of them must come back
    // unchanged.
    const QString tuzak = QStringLiteral("O'Brien \"Ş\" \\ </script><b>x</b> ${1} `y`\u2028");
    elemanlar_->ElemanIslem(QStringLiteral("txtAd"), tuzak, mod::Deger);
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("txtAd"), 1), tuzak);
    // An id that would break out of a spliced call finds nothing and runs nothing.
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("x'); alert('sizdi'); ('"), 1), QString());
    // Finds the field by its title and not by its id; the value passed has to survive this path
    // too.
    elemanlar_->BaslikIleIslem(QStringLiteral("Ara kutusu"), tuzak, mod::Deger);
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("txtBaslikli"), 1), tuzak);
    // The dialog list would hold the text if the alert in the id above had run.
    EXPECT_TRUE(tarayici_->diyalogMesajlari().filter(QStringLiteral("sizdi")).isEmpty());
}

TEST_F(ElemanIslemleriTesti, Tables)
{
    // The count for dgListe is 5, while reading a column below gives six cells, the first and last
    // empty. Do not use one as the size of the other.
    EXPECT_EQ(elemanlar_->TabloSatirSayisi(QStringLiteral("dgListe")), 5);
    EXPECT_EQ(elemanlar_->TabloSatirSayisi(QStringLiteral("dgBaslik")), 1);
    EXPECT_EQ(elemanlar_->TabloSatirSayisi(QStringLiteral("yok")), 0);
    EXPECT_TRUE(elemanlar_->TabloBul(QStringLiteral("dgListe")));
    EXPECT_FALSE(elemanlar_->TabloBul(QStringLiteral("txtAd")));
    EXPECT_EQ(elemanlar_->TabloHucresi(QStringLiteral("dgListe"), 1, 2), QStringLiteral("11111111110"));
    // A row or a column outside the table gives an empty text, just as an empty cell does.
    EXPECT_EQ(elemanlar_->TabloHucresi(QStringLiteral("dgListe"), 9, 0), QString());
    EXPECT_EQ(elemanlar_->TabloHucresi(QStringLiteral("dgListe"), 1, 9), QString());

    const QStringList sutun = elemanlar_->TabloSutunu(QStringLiteral("dgListe"), 1);
    EXPECT_EQ(sutun, (QStringList{"", "Ali", "Ayşe", "Can", "Naz", ""}));
    EXPECT_TRUE(elemanlar_->TabloSutunu(QStringLiteral("yok"), 1).isEmpty());

    QList<TabloSatiri> kayitlar(1);
    // The numbers name the table column for each field in turn. Fields 2 and 3 both take column 4
    // and read 5-A, and field 5 takes column 1, the name. The list goes in with one record and
    // comes back with five, with Ali at index 1.
    elemanlar_->TabloSatirlari(QStringLiteral("dgListe"), QStringLiteral("2,4,4,3,1"), kayitlar);
    ASSERT_EQ(kayitlar.size(), 5);
    EXPECT_EQ(kayitlar[1].alan2, QStringLiteral("5-A"));
    EXPECT_EQ(kayitlar[1].alan3, QStringLiteral("5-A"));
    EXPECT_EQ(kayitlar[1].alan5, QStringLiteral("Ali"));
    EXPECT_EQ((QList<qint32>{kayitlar[1].sayi, kayitlar[2].sayi, kayitlar[3].sayi, kayitlar[4].sayi}),
              (QList<qint32>{12, 2, 4, 0}));
    // A missing table leaves the caller's list as it was, so the five records are still there.
    elemanlar_->TabloSatirlari(QStringLiteral("yok"), QStringLiteral("2,4,4,3,1"), kayitlar);
    EXPECT_EQ(kayitlar.size(), 5);

    // Reads the rows of the inner table within the outer one. The result is optional, so a missing
    // table on either level can be told from one without rows.
    const auto ic = elemanlar_->AltElemanSatirlari(QStringLiteral("tblDis"), QStringLiteral("tblIc"));
    ASSERT_TRUE(ic.has_value());
    EXPECT_EQ(*ic, (QList<QStringList>{{"a", "b"}, {"c", "d"}}));
    EXPECT_FALSE(elemanlar_->AltElemanSatirlari(QStringLiteral("tblDis"), QStringLiteral("yok")).has_value());
    EXPECT_FALSE(elemanlar_->AltElemanSatirlari(QStringLiteral("yok"), QStringLiteral("tblIc")).has_value());
}

TEST_F(ElemanIslemleriTesti, ClicksByValueAndTitle)
{
    // This mode looks for the button by its value; the first argument names no element of the page
    // and does not matter.
    EXPECT_TRUE(elemanlar_->ElemanIslem(QStringLiteral("ne olursa"), QStringLiteral("Listele"), mod::DegerliGirisiTikla));
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("spnListe"), 9), QStringLiteral("listelendi"));
    // Loading again empties the result text, so the second click has to fill it by itself.
    ac(QStringLiteral("/elemanlar.html"));
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("spnListe"), 9), QString());
    elemanlar_->BaslikIleIslem(QStringLiteral("Listele düğmesi"), {}, mod::Tikla);
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("spnListe"), 9), QStringLiteral("listelendi"));
}

TEST_F(ElemanIslemleriTesti, SubmitAndPostBackLoadTheAnswer)
{
    // The ampersand would split the posted form data if the value were not encoded.
    elemanlar_->ElemanIslem(QStringLiteral("txtAd"), QStringLiteral("Ali & Veli"), mod::Deger);
    EXPECT_TRUE(elemanlar_->PostBack(QStringLiteral("ddlSinifSube"), QString()));
    EXPECT_EQ(tarayici_->adres(), site_->adres(QStringLiteral("/postback.aspx")));
    // The answer page shows the event target, the event argument and the text field between bars.
    // The argument was empty, hence the two bars in a row.
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("sonuc"), 9), QStringLiteral("ddlSinifSube||Ali & Veli"));

    // The reload also brings back the field's first value, so the plain submit posts "ilk" with no
    // target and no argument.
    ac(QStringLiteral("/elemanlar.html"));
    EXPECT_TRUE(elemanlar_->ElemanIslem(QStringLiteral("frmPost"), {}, mod::FormGonder));
    EXPECT_EQ(tarayici_->adres(), site_->adres(QStringLiteral("/postback.aspx")));
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("sonuc"), 9), QStringLiteral("||ilk"));
}
