#pragma once
// The registration envelope's two layouts over the ticked rows of the
// envelope screen's grid, one landscape A4 page per student:
//  - Act_KayitZarif2560: the envelope of the 2560 gazette, headed "TC", the
//    governorship (Valilik) or district governorship (Kaymakamlık) and the
//    school's directorate, with the photo and the foreign language (read
//    from KONAKLIK.MDB for each envelope);
//  - Act_KayitZarif: the envelope of the narrow and A4 choices.
// Both fill Field9 to Field41 from grid columns 9 to 41.

#include "documents/KayitRaporu.h"
#include "platform/db/Database.h"

namespace documents {

class KayitZarif2560Raporu : public KayitRaporu {
public:
    // `valilik`: the second header line names the city's governorship,
    // otherwise the district's.
    KayitZarif2560Raporu(const grid::Grid& g, bool valilik);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;

private:
    bool valilik_;
    db::Database yil_;
};

class KayitZarifRaporu : public KayitRaporu {
public:
    explicit KayitZarifRaporu(const grid::Grid& g);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
};

}  // namespace documents
