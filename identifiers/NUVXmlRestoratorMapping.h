#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlLongLists.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

class NUVXmlDocReader;

// Reads "MappingData" back into a mapping container. Also offers the identifier
// element reader (NUVXmlIdentifierElement) to every other restorator.
//
// A document reader may keep a long list of pairs out of its nodes
// (KeepLongListsOut): the pairs are then read from the list's text, part by part
// on the reader's threads, and added in the document's order once every pair has
// read in full. A list with a pair that does not (which the reader reports), or
// any list read with diagnostics attached, is read from the whole document.
class KVOXML_EXPORT NUVXmlRestoratorMapping : public NUVXmlRestoratorA {
 public:
  // The list this reader reads from its text when its pairs take kLongListBytes
  // or more: "MappingToOriginal" under "MappingData".
  static constexpr int kLongListKinds = 1;
  static const NUVXmlLongLists::Kind kLongLists[kLongListKinds];
  static constexpr std::size_t kLongListBytes = std::size_t{1} << 18;
  // Asks reader to keep that list of a document holding "MappingData" out of its
  // nodes (NUVXmlDocReader::SetLongLists), before it loads one.
  static void KeepLongListsOut(NUVXmlDocReader& reader);

  explicit NUVXmlRestoratorMapping(VORNKvoMappingDataImpl& mapping);
  NUVXmlRestoratorMapping(const NUVXmlRestoratorMapping& other);
  ~NUVXmlRestoratorMapping() override;

  // 1 reads a list kept out of the document on the calling thread; any other
  // number, the default, on the threads of the document reader's lists.
  void SetReadThreads(unsigned threads) { threads_ = threads; }

  MOLUnicodeString GetMainNodeName() const override;
  VORNResult Restore(const MOLIDOMElement_var& mainElement) override;

  // Reads the child "PersistentID" of parent, in the part or the instance form.
  // False when the child is missing or unreadable; an instance identifier whose
  // nested part is unreadable is still stored, and false returned.
  static bool GetModelerPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                         const MOLIDOMElement_var& parent, VORNPersistentID& id);
  // Reads element itself as a modeler identifier element ("PersistentID"), in the
  // part or the instance form; the same outcome as GetModelerPersistentIDNode on its
  // parent. For lists of identifier elements under one parent.
  static bool GetModelerPersistentIDElement(const NUVXmlRestoratorA& restorator,
                                            const MOLIDOMElement_var& element,
                                            VORNPersistentID& id);
  // Reads the child "OriginalID" of parent, in the part form only.
  static bool GetOriginalPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                          const MOLIDOMElement_var& parent, VORNPersistentID& id);

 private:
  static bool GetPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                  const MOLIDOMElement_var& element, const char* name,
                                  VORNPersistentID& id);
  static bool GetPartPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                      const MOLIDOMElement_var& element, VORNPersistentID& id);
  VORNResult RestoreMappingToOriginal(const MOLIDOMElement_var& element);
  VORNResult RestoreMapping(const MOLIDOMElement_var& element);
  VORNResult RestoreFromParts(const NUVXmlLongLists& lists, const NUVXmlLongLists::List& list);

  VORNKvoMappingDataImpl* mapping_;
  unsigned threads_ = 0;
};
