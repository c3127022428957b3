/*
 * Turns one property set into XML, with a single template, AddSet, doing the work for user
 * properties, BIM properties and note parameters. Each public writer hands it the element names,
 * an iterator and two callables: one fetches the iterator's current property, the other writes
 * what that kind adds. The functions keep no state of their own, so the order of output is fixed
 * by AddSet alone.
 */
#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/misc/NUVXmlMiscPropertySets.h>
#include <kvoxml/misc/VORNKvoMiscStrings.h>
#include <kvoxml/platform/misc/VORNKvoMiscTypesUtil.h>

using S = VORNKvoMiscStrings;

namespace {

// The attributes every property carries, folded into the property's result.
VORNResult AddPropertyAttributes(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& element,
                                 const VORNKvoMiscPropertyData& property) {
  // Each attribute is attempted even after an earlier one has failed, because the folding does not
  // leave the function.
  VORNResult result;
  result &= g.AddNodeAttribute(element, S::Name, property.GetName());
  result &=
      g.AddNodeAttribute(element, S::Type, VORNKvoMiscTypesUtil::AsString(property.GetType()));
  result &= g.AddNodeAttribute(element, S::Value, property.GetValue());
  return result;
}

// The shape all three sets share; addExtra writes what a property kind adds.
template <typename Iter, typename Current, typename Extra>
VORNResult AddSet(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& container,
                  const char* setName, const char* propertyName, const VORNString& name,
                  Iter properties, Current current, Extra addExtra) {
  // Without a set element there is no parent for the name or the properties, so the function
  // leaves before using it and before Close.
  NUVXmlCountedList set = NUVXmlCountedList::Make(g, container, setName, S::Count);
  if (set.HasFailed()) return set.GetResult();
  // The name goes through Fold, not Add, because only properties are counted: a named set with two
  // properties gets a "Count" of 2.
  set.Fold(g.AddNodeAttribute(set.GetElement(), S::Name, name));
  while (properties.Next()) {
    const auto& property = current(properties);
    // A fresh handle for each property keeps a failed AddNode from sending attributes to the
    // element of the property before it.
    MOLIDOMElement_var element;
    VORNResult propertyResult = g.AddNode(set.GetElement(), propertyName, element);
    propertyResult &= AddPropertyAttributes(g, element, property);
    propertyResult &= addExtra(element, property);
    set.Add(propertyResult);
  }
  // The number of properties is known only after the loop, so closing the set has to come last.
  return set.Close();
}

}  // namespace

VORNResult NUVXmlMiscPropertySets::AddUserProperties(const NUVXmlGeneratorA& generator,
                                                     const MOLIDOMElement_var& container,
                                                     const VORNKvoMiscUserPropertiesData& set) {
  return AddSet(
      generator, container, S::Properties, S::Property, set.GetName(), set.GetPropertyIterator(),
      [](const VORNKvoMiscPropertyDataIter& it) -> const VORNKvoMiscPropertyData& {
        return it.Current();
      },
      [](const MOLIDOMElement_var&, const VORNKvoMiscPropertyData&) { return VORNResult(); });
}

VORNResult NUVXmlMiscPropertySets::AddBimProperties(const NUVXmlGeneratorA& generator,
                                                    const MOLIDOMElement_var& container,
                                                    const VORNKvoMiscBimPropertiesData& set) {
  return AddSet(
      generator, container, S::Properties, S::Property, set.GetName(), set.GetBimPropertyIterator(),
      [](const VORNKvoMiscBimPropertyDataIter& it) -> const VORNKvoMiscBimPropertyData& {
        return it.Current();
      },
      [&generator](const MOLIDOMElement_var& element, const VORNKvoMiscBimPropertyData& property) {
        // Runs after the three common attributes are written, so "ValueType" and "Unit" follow
        // them. The generator is captured by reference, which holds because AddSet calls this only
        // before it returns.
        VORNResult result;
        result &= generator.AddNodeAttribute(
            element, S::ValueType, VORNKvoMiscTypesUtil::AsString(property.GetValueType()));
        result &= generator.AddNodeAttribute(element, S::Unit, property.GetUnit());
        return result;
      });
}

VORNResult NUVXmlMiscPropertySets::AddNoteParameters(const NUVXmlGeneratorA& generator,
                                                     const MOLIDOMElement_var& container,
                                                     const VORNKvoMiscNoteParametersData& set) {
  return AddSet(
      generator, container, S::NParameters, S::NParameter, set.GetName(),
      set.GetParameterIterator(),
      [](const VORNKvoMiscPropertyDataIter& it) -> const VORNKvoMiscPropertyData& {
        return it.Current();
      },
      [](const MOLIDOMElement_var&, const VORNKvoMiscPropertyData&) { return VORNResult(); });
}
