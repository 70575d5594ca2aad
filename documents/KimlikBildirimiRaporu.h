#pragma once
// The identity notification layouts, A4 portrait, one form a page:
//   Act_BarinanlaraAitKimlikBildirimi       standard design, the chosen resident
//   Act_BarinanlaraAitKimlikBildirimiToplu  standard design, every bulk-grid row
//   arbarinan2                              Form-4 design with photo, the chosen resident
//   arbarinan2Toplu                         Form-4 design with photo, every bulk-grid row
// They read the screen while they run (KimlikKaynagi) and open no database.
// The Form-4 design prints the boarding house's own kind, "YATILI OKUL
// KONAKLIĞI", in its seventh row with its mark.

#include "core/VeriDosyalari.h"
#include "platform/report/Report.h"

#include <QStringList>

namespace grid { class Grid; }

namespace documents {

// What the layouts read of the identity notification screen.
class KimlikKaynagi {
public:
    virtual ~KimlikKaynagi() = default;
    virtual QStringList adresler() const = 0;  // the eight address boxes
    virtual int secilenTur() const = 0;        // the chosen kind 0..6, -1 none
    virtual QString konaklikNo() const = 0;    // txtNo
    virtual const grid::Grid& bina() const = 0;
    virtual const grid::Grid& barinan() const = 0;
    virtual const grid::Grid& teslimAlan() const = 0;
    virtual const grid::Grid& toplu() const = 0;
};

class KimlikBildirimiRaporu : public rpt::Report {
public:
    inline static const QString kDisaAktarmaAdi = QStringLiteral("Barınanlara Ait kimlik Bildirimi");

protected:
    KimlikBildirimiRaporu(QString ad, const KimlikKaynagi& k, bool form4, bool toplu);

    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    void yaz(const QString& alan, const QString& metin);
    void isaretleriYaz();
    void onaylariYaz();
    void teslimAlaniYaz();
    void tekBarinaniYaz();
    void topluSatiriYaz(int r);
    void fotografYukle(const QString& no);

    const KimlikKaynagi& k_;
    bool form4_, toplu_;
    qint16 sayac_ = 0;  // the bulk walk's row counter
    core::FotografDizini fotograflar_;  // the Form-4 photos, listed once a run
};

class Act_BarinanlaraAitKimlikBildirimi : public KimlikBildirimiRaporu {
public:
    explicit Act_BarinanlaraAitKimlikBildirimi(const KimlikKaynagi& k)
        : KimlikBildirimiRaporu(QStringLiteral("Act_BarinanlaraAitKimlikBildirimi"), k, false, false) {}
};

class Act_BarinanlaraAitKimlikBildirimiToplu : public KimlikBildirimiRaporu {
public:
    explicit Act_BarinanlaraAitKimlikBildirimiToplu(const KimlikKaynagi& k)
        : KimlikBildirimiRaporu(QStringLiteral("Act_BarinanlaraAitKimlikBildirimiToplu"), k, false, true) {}
};

class arbarinan2 : public KimlikBildirimiRaporu {
public:
    explicit arbarinan2(const KimlikKaynagi& k) : KimlikBildirimiRaporu(QStringLiteral("arbarinan2"), k, true, false) {}
};

class arbarinan2Toplu : public KimlikBildirimiRaporu {
public:
    explicit arbarinan2Toplu(const KimlikKaynagi& k)
        : KimlikBildirimiRaporu(QStringLiteral("arbarinan2Toplu"), k, true, true) {}
};

}  // namespace documents
