/*
 * Walks every view of every annotation set below the first "PMIData" and tallies the children by
 * six element names.
 */
#include "tools/PMISummary.h"

#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/pmi/VORNKvoPMIStrings.h>

void SummarizePMI(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) {
  using S = VORNKvoPMIStrings;
  NUVXmlChildIterator main(document.GetRootElement(), "PMIData");
  if (!main.Next()) return;
  // Sets the order of the keys in the output. counts runs parallel to it by index, so another kind
  // also means changing the 6 in that array and both loops.
  const char* const kinds[] = {S::Note,        S::Roughness, S::Datum,
                               S::DatumTarget, S::GDT,       S::Dimension};
  int counts[6] = {0, 0, 0, 0, 0, 0};
  int total = 0;
  NUVXmlChildIterator sets(main.Current(), S::AnnotationSet);
  while (sets.Next()) {
    NUVXmlChildIterator views(sets.Current(), S::AnnotationView);
    while (views.Next()) {
      for (int i = 0; i < 6; ++i) {
        const int n = NUVXmlChildIterator(views.Current(), kinds[i]).GetAllChildrenCount();
        counts[i] += n;
        total += n;
      }
    }
  }
  nlohmann::ordered_json figures = nlohmann::ordered_json::object();
  for (int i = 0; i < 6; ++i) figures[kinds[i]] = counts[i];
  figures["total"] = total;
  summary["pmiAnnotations"] = figures;
}
