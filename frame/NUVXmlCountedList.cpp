/*
 * Writes a list element and its count attribute while keeping one running result for the whole
 * list. Make or the owner constructor settles the element, the caller folds in its items, and
 * Close adds the count last, unless AddCount has already dealt with it, and returns the result.
 */
#include <kvoxml/frame/NUVXmlCountedList.h>

NUVXmlCountedList::NUVXmlCountedList(const NUVXmlGeneratorA& generator, const char* countName,
                                     const NUVXmlGate& gate, int countLevel)
    : generator_(&generator), countName_(countName), gate_(gate), countLevel_(countLevel) {}

NUVXmlCountedList::NUVXmlCountedList(const NUVXmlGeneratorA& generator,
                                     const MOLIDOMElement_var& owner, const char* countName,
                                     const NUVXmlGate& gate, int countLevel)
    : NUVXmlCountedList(generator, countName, gate, countLevel) {
  element_ = owner;
}

NUVXmlCountedList NUVXmlCountedList::Make(const NUVXmlGeneratorA& generator,
                                          const MOLIDOMElement_var& parent, const char* listName,
                                          const char* countName, const NUVXmlGate& gate,
                                          int listLevel, int countLevel) {
  NUVXmlCountedList list(generator, countName, gate, countLevel);
  if (!gate.Admits(listLevel)) return list;
  list.result_ = generator.AddNode(parent, listName, list.element_);
  list.failed_ = list.result_.IsFailure();
  return list;
}

VORNResult NUVXmlCountedList::AddCount(int count) {
  // The flag is set before the checks, so a count that is held back by the gate, a null name or an
  // unwritable list is not tried again by Close.
  counted_ = true;
  if (!IsWritable() || !countName_ || !gate_.Admits(countLevel_)) return VORN_SUCCESS;
  const VORNResult written = generator_->AddIntAttribute(element_, countName_, count);
  result_ &= written;
  return written;
}

VORNResult NUVXmlCountedList::Close() {
  if (!counted_) AddCount(count_);
  return result_;
}
