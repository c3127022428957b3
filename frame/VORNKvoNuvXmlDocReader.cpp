#include <thread>

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/identifiers/NUVXmlRestoratorMapping.h>
#include <kvoxml/misc/NUVXmlRestoratorMisc.h>
#include <kvoxml/platform/xml/NUVStringUtilities.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/pmi/NUVXmlRestoratorPMI.h>

VORNKvoNuvXmlDocReader::VORNKvoNuvXmlDocReader() {
  NUVXmlRestoratorMapping::KeepLongListsOut(reader_);
}
VORNKvoNuvXmlDocReader::~VORNKvoNuvXmlDocReader() = default;

int VORNKvoNuvXmlDocReader::ReadThreads() const { return threads_ == 1 ? 1 : reader_.GetThreads(); }

void VORNKvoNuvXmlDocReader::SetReadThreads(unsigned threads) {
  threads_ = threads;
  reader_.SetThreads(threads == 1 ? 1 : NUVXmlDocReader::GetDefaultThreads());
}

VORNResult VORNKvoNuvXmlDocReader::Initialize(const VORNString& path) {
  loaded_ = NUVXmlAllocationGuard::Run(
      [&] { return reader_.Initialize(NUVStringUtilities::VORNStringToMOLUnicodeString(path)); });
  return loaded_;
}

VORNResult VORNKvoNuvXmlDocReader::Restore(VORNKvoPartImportResult& importResult) {
  return NUVXmlAllocationGuard::Run([&] { return RestoreKinds(importResult); });
}

VORNResult VORNKvoNuvXmlDocReader::RestoreKinds(VORNKvoPartImportResult& importResult) {
  // Nothing read is no success: the caller learns why the document is missing.
  if (!reader_.IsLoaded()) return loaded_.IsFailure() ? loaded_ : VORNResult(VORN_NO_DATA);
  // The kinds' own codes are not folded in (a kind without data is left out of
  // the document), but running out of memory leaves the containers short.
  VORNResult result;
  const auto keepOutOfMemory = [&result](VORNResult restored) {
    if (restored == VORN_NO_MEMORY) result = restored;
  };
  VORNKvoPMIDataImpl* const pmi = importResult.GetPMIDataImpl();
  VORNKvoMappingDataImpl* const mapping = importResult.GetMappingDataImpl();
  if (threads_ > 1 && pmi && mapping && !mapping->HasData() &&
      RestoreBeside(*pmi, importResult.GetMiscDataImpl(), *mapping, result)) {
    return result;
  }
  if (pmi) {
    NUVXmlRestoratorPMI restorator(*pmi, importResult.GetMappingDataImpl());
    restorator.SetReadThreads(ReadThreads());
    keepOutOfMemory(reader_.Restore(restorator));
  }
  if (VORNKvoMiscDataImpl* misc = importResult.GetMiscDataImpl()) {
    NUVXmlRestoratorMisc restorator(*misc);
    keepOutOfMemory(reader_.Restore(restorator));
  }
  if (VORNKvoMappingDataImpl* mapping = importResult.GetMappingDataImpl()) {
    NUVXmlRestoratorMapping restorator(*mapping);
    restorator.SetReadThreads(threads_);
    keepOutOfMemory(reader_.Restore(restorator));
  }
  return result;
}

bool VORNKvoNuvXmlDocReader::RestoreBeside(VORNKvoPMIDataImpl& pmi, VORNKvoMiscDataImpl* misc,
                                           VORNKvoMappingDataImpl& mapping, VORNResult& result) {
  // The kinds only read the one document, and fill containers of their own: the
  // pairs the annotations register go to a mapping of their own meanwhile.
  VORNUseCountedHolder<VORNKvoMappingDataImpl> registered(new VORNKvoMappingDataImpl);
  VORNResult pmiRead, miscRead;
  const auto readAnnotations = [&]() noexcept {
    try {
      NUVXmlRestoratorPMI annotations(pmi, registered.GetImpl());
      annotations.SetReadThreads(ReadThreads());
      // Neither reads a list kept out of the document, and neither may parse it
      // again while the mapping is read from it.
      pmiRead = reader_.RestoreOnce(annotations);
      if (misc) {
        NUVXmlRestoratorMisc materials(*misc);
        miscRead = reader_.RestoreOnce(materials);
      }
    } catch (...) {
      pmiRead = VORN_NO_MEMORY;
    }
  };
  std::thread worker;
  try {
    worker = std::thread(readAnnotations);
  } catch (...) {
    return false;
  }
  struct Join {
    std::thread& thread;
    ~Join() { thread.join(); }
  };
  VORNResult mappingRead;
  {
    const Join join{worker};
    NUVXmlRestoratorMapping pairs(mapping);
    mappingRead = reader_.RestoreOnce(pairs);
  }
  // Pairs that could not be read from their text are read from the whole
  // document, once no other thread reads the one they were read from.
  const NUVXmlLongLists* lists = reader_.GetLongLists();
  if (lists && lists->IsFullDocumentAsked()) {
    mappingRead = reader_.LoadInFull();
    if (mappingRead.IsSuccess()) {
      NUVXmlRestoratorMapping pairs(mapping);
      mappingRead = reader_.Restore(pairs);
    }
  }
  for (const VORNResult read : {pmiRead, miscRead, mappingRead}) {
    if (read == VORN_NO_MEMORY) result = read;
  }
  if (registered->HasData()) {
    // Registered pairs come first, as they do when the annotations are read first.
    registered->AddIdMappings(mapping);
    mapping = *registered;
  }
  return true;
}
