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

int NUVXmlCountedListReader::GetPresize() const {
  return NUVXmlEncodings::PresizeCount(restorator_, list_, countName_, itemName_);
}

NUVXmlCountedListReader::Position NUVXmlCountedListReader::GetPosition(int size, int& index) const {
  int position = 0;
  if (!restorator_.GetNodeAttribute(items_.Current(), "Index", position)) return Position::kNone;
  if (position < 0 || position >= size) return Position::kOutside;
  index = position;
  return Position::kAt;
}
