/*
 * Reads how many items an XML list claims to have and holds that claim against what the list can
 * contain, so that callers can size arrays before reading.
 */
#include <kvoxml/frame/NUVXmlCountedListReader.h>
#include <kvoxml/frame/NUVXmlEncodings.h>

NUVXmlCountedListReader::NUVXmlCountedListReader(const NUVXmlRestoratorA& restorator,
                                                 const MOLIDOMElement_var& list,
                                                 const char* countName, const char* itemName)
    : restorator_(restorator),
      list_(list),
      countName_(countName),
      itemName_(itemName),
      items_(list, itemName) {}

int NUVXmlCountedListReader::GetPresize(VORNResult* claim) const {
  return NUVXmlEncodings::PresizeCount(restorator_, list_, countName_, itemName_, claim);
}

int NUVXmlCountedListReader::GetClaimedCount(const NUVXmlRestoratorA& restorator,
                                             const MOLIDOMElement_var& list, const char* countName,
                                             const NUVXmlItemReader& items) {
  // A missing, unreadable or negative count gives -1, and so does a limit below zero. With a limit
  // of 10, a count of 10 is returned and a count of 11 gives -1.
  int count = -1;
  if (list.IsNull() || !restorator.GetNodeAttribute(list, countName, count) || count < 0) return -1;
  const long long most = items.GetMostItems();
  return most >= 0 && count <= most ? count : -1;
}
