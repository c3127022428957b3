#pragma once

#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>

// Visits the child elements of one element that carry one name (every child
// element when the name is empty or null), in document order:
//   NUVXmlChildIterator it(list, "Mapping");
//   while (it.Next()) Use(it.Current());
class KVOXML_EXPORT NUVXmlChildIterator {
 public:
  NUVXmlChildIterator(const MOLIDOMElement_var& parent, const char* name);
  NUVXmlChildIterator(const MOLIDOMElement_var& parent, const MOLUnicodeString& name)
      : NUVXmlChildIterator(parent, name.c_str()) {}
  virtual ~NUVXmlChildIterator();

  // Moves to the next child of the name; false when there is none.
  virtual bool Next();
  // The child Next moved to; empty before the first Next and after the last.
  const MOLIDOMElement_var& Current() const { return current_; }
  // The number of children of the name, counted once.
  int GetAllChildrenCount() const;

 private:
  MOLIDOMElement_var parent_;
  std::string name_;
  MOLIDOMElement_var current_;
  bool started_ = false;
  mutable int count_ = -1;
};
