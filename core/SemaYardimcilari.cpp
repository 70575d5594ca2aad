/*
 * Wraps schema queries and changes on an open database so that a database error becomes a plain
 * false, or is dropped where the function returns nothing. The work goes through one small helper
 * that runs a callable and catches the error, and new or retyped columns share one definition
 * builder. The functions that add a column build on each other, from the bare add, through the add
 * that accepts an existing column, to the one that opens a file itself and reports errors in a
 * message box.
 */
#include "core/SemaYardimcilari.h"

#include "core/MetinIslemleri.h"
#include "platform/sys/Prompter.h"

namespace core {

namespace {

// Tur must agree with DaoType by number, as the cast shows. A size given for a type other than
// Metin is replaced by 0. Required and autoIncrement are not set here and keep the defaults of
// FieldDef.
db::FieldDef tanim(const QString& ad, Tur tur, int boyut, bool bosMetin)
{
    db::FieldDef f;
    f.name = ad;
    f.type = static_cast<db::DaoType>(static_cast<int>(tur));
    f.size = tur == Tur::Metin ? boyut : 0;
    f.allowZeroLength = (tur == Tur::Metin || tur == Tur::Not) && bosMetin;
    return f;
}

// Catches db::Error alone; other exceptions pass through to the caller. The tests below set their
// result inside the callable, so an error leaves it at its initial false.
template <class F>
bool sessiz(F&& f)
{
    try {
        f();
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

}  // namespace

bool TabloVarmi(const db::Database& v, const QString& tablo)
{
    return v.schema().tableExists(tablo);
}

bool TabloAlaniVarmi(const db::Database& v, const QString& tablo, const QString& alan)
{
    bool var = false;
    sessiz([&] { var = v.schema().fieldExists(tablo, alan); });
    return var;
}

bool IndeksVarmi(const db::Database& v, const QString& tablo, const QString& indeks)
{
    bool var = false;
    sessiz([&] { var = v.schema().indexExists(tablo, indeks); });
    return var;
}

// A missing column and a differing size both give false, so the answer alone does not tell them
// apart.
bool AlanBoyutuUygunmu(const db::Database& v, const QString& tablo, const QString& alan, int boyut)
{
    bool uygun = false;
    sessiz([&] { uygun = v.schema().field(tablo, alan).size == boyut; });
    return uygun;
}

bool IliskiVarmi(const db::Database& v, const QString& iliski)
{
    bool var = false;
    sessiz([&] { var = v.schema().relationExists(iliski); });
    return var;
}

bool AlanOlustur(db::Database& v, const QString& tablo, const QString& alan, Tur tur, int boyut, bool bosMetin)
{
    return sessiz([&] { v.schema().addField(tablo, tanim(alan, tur, boyut, bosMetin)); });
}

bool AlanAdiDegistir(db::Database& v, const QString& tablo, const QString& alan, const QString& yeniAd)
{
    return sessiz([&] { v.schema().renameField(tablo, alan, yeniAd); });
}

void AlanSirasiKopyala(db::Database& v, const QString& tablo, const QString& kaynak, const QString& hedef)
{
    // The position is read from kaynak first; if that fails, hedef is not moved. The argument
    // order matters: hedef moves, kaynak is only read.
    sessiz([&] { v.schema().moveField(tablo, hedef, v.schema().field(tablo, kaynak).ordinalPosition); });
}

bool AlanDegeriKopyala(db::Database& v, const QString& tablo, const QString& kaynak, const QString& hedef)
{
    return sessiz([&] {
        // The brackets let names with blanks stand as one identifier. With kaynak Eski and hedef
        // Yeni the statement sets [Yeni] = [Eski]. FailOnError makes a failing row raise, which
        // sessiz turns into false.
        v.execute(QStringLiteral("UPDATE [%1] SET [%2] = [%3]").arg(tablo, hedef, kaynak), {}, db::FailOnError);
    });
}

bool AlanTipiDegistir(db::Database& v, const QString& tablo, const QString& alan, Tur tur, int boyut, bool bosMetin)
{
    if (!TabloAlaniVarmi(v, tablo, alan)) return AlanOlustur(v, tablo, alan, tur, boyut, bosMetin);
    return sessiz([&] { v.schema().alterField(tablo, alan, tanim(alan, tur, boyut, bosMetin)); });
}

void AlanSil(db::Database& v, const QString& tablo, const QString& alan)
{
    sessiz([&] { v.schema().dropField(tablo, alan); });
}

void TabloSil(db::Database& v, const QString& tablo)
{
    sessiz([&] { v.schema().dropTable(tablo); });
}

bool IndeksOlustur(db::Database& v, const QString& tablo, const QString& indeks, bool birincil, bool tekil,
                   bool gerekli, const QString& kolonListesi)
{
    db::IndexDef d;
    d.name = indeks;
    d.fields = MetinBol(kolonListesi, QStringLiteral(" "));
    // One empty name refuses the whole list before the schema is touched.
    for (const QString& k : d.fields)
        if (k.isEmpty()) return false;
    d.primary = birincil;
    // A primary index is unique and required by rule, the same as in IndeksTanimi.
    d.unique = tekil || birincil;
    d.required = gerekli || birincil;
    return sessiz([&] { v.schema().createIndex(tablo, d); });
}

void IndeksSil(db::Database& v, const QString& tablo, const QString& indeks)
{
    sessiz([&] { v.schema().dropIndex(tablo, indeks); });
}

void IliskiSil(db::Database& v, const QString& iliski)
{
    sessiz([&] { v.schema().dropRelation(iliski); });
}

bool TabloyaAlanEkle(db::Database& v, const QString& tablo, const QString& alan, Tur tur, int boyut,
                     bool bosMetin, bool yeniTablo)
{
    // The new table starts with this column as its only one, so further columns are added by calls
    // without yeniTablo.
    if (yeniTablo) return sessiz([&] { v.schema().createTable(tablo, {tanim(alan, tur, boyut, bosMetin)}); });
    return AlanOlustur(v, tablo, alan, tur, boyut, bosMetin);
}

// An existing column counts as success without a look at its type or size; AlanOlustur alone would
// give false for it.
bool TabloTanimaAlanEkle(db::Database& v, const QString& tablo, const QString& alan, Tur tur, int boyut,
                         bool bosMetin)
{
    if (TabloAlaniVarmi(v, tablo, alan)) return true;
    return AlanOlustur(v, tablo, alan, tur, boyut, bosMetin);
}

void DosyayaAlanEkle(const QString& yol, const QString& tablo, const QString& alan, Tur tur, int boyut,
                     bool bosMetin)
{
    try {
        db::Database v = db::Database::open(yol);
        if (!TabloVarmi(v, tablo))
            throw db::Error(db::err::ItemNotFound, db::errorText(db::err::ItemNotFound));
        TabloTanimaAlanEkle(v, tablo, alan, tur, boyut, bosMetin);
        v.close();
    } catch (const db::Error& e) {
        sys::msgBox(QStringLiteral("HATA: ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                    sys::vbCritical, QStringLiteral("HATA!"));
    }
}

}  // namespace core
