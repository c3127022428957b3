"""The sample part data (tools/SamplePMI.cpp, SampleMisc.cpp, SampleData.cpp) read
back through the package, value by value."""

import pytest

import kvoxml


@pytest.fixture(scope="module")
def part(samples):
    folder, _ = samples
    return kvoxml.open(folder / "part.xmlData")


def uint(tag):
    return {"type": "uint", "value": tag, "description": "NUV PersistentTag"}


def source(text):
    return {"type": "string", "value": text, "description": "bracket.prt"}


def test_annotations_in_document_order_with_their_views(part):
    annotations = part.annotations()
    assert [(a["kind"], a["identifier"], a["view"]) for a in annotations] == [
        ("Note", "pmi-note-1", "Front"),
        ("Roughness", "pmi-roughness-1", "Front"),
        ("Datum", "pmi-datum-a", "Front"),
        ("DatumTarget", "pmi-target-a2-view", "Front"),
        ("GDT", "pmi-gdt-1", "Front"),
        ("Dimension", "pmi-dim-1", "Front"),
        ("Dimension", "pmi-dim-2", "Front"),
        # The document lists a dimension's callouts as annotations of its view.
        ("Dimension", "pmi-dim-2-depth", "Front"),
        ("Dimension", "pmi-dim-2-cbore", "Front"),
        ("Note", "pmi-note-2", "Side"),
        ("Dimension", "pmi-dim-3", "Side"),
    ]
    assert all(a["set"] == 0 and not a["hidden"] for a in annotations)
    assert annotations[0]["name"] == "General note"


def test_annotation_values_and_links(part):
    by_id = {a["identifier"]: a for a in part.annotations()}
    note = by_id["pmi-note-1"]
    assert note["values"] == {"texts": ["ALL EDGES R0.5", "UNLESS STATED \u00b10.1"],
                              "flag": False, "noa": True}
    # Face 2 of the bracket: tag 102 in the translated model, "Face.2" in the source.
    assert note["linked"] == [{"identifier": uint(102), "source": source("Face.2")}]
    assert by_id["pmi-note-2"]["values"]["flag"] and by_id["pmi-note-2"]["linked"] == []

    assert by_id["pmi-roughness-1"]["values"]["fields"] == ["Ra 1.6", "milled"]
    datum = by_id["pmi-datum-a"]["values"]
    assert datum["label"] == "A"
    assert [t["identifier"] for t in datum["targets"]] == ["pmi-target-a1", "pmi-target-a2"]
    target = by_id["pmi-target-a2-view"]["values"]
    assert target["diameter"] and target["upper"] == "\u00d86"
    assert target["positions"] == ((20.0, 0.0, 0.0), (10.0, 5.0, 2.5))

    rows = by_id["pmi-gdt-1"]["values"]["rows"]
    assert [(r["value"], r["refinement"], r["rate"]) for r in rows] == [
        (0.2, 0.05, (0.0, 0.0)), (0.1, 0.0, (25.0, 25.0))]
    assert [m[1] for m in rows[0]["modifiers"]] == [None, 12.5, None]
    assert rows[0]["frame"] == "A" and rows[1]["frame"] is None and rows[1]["modifiers"] == []

    distance = by_id["pmi-dim-1"]["values"]
    assert (distance["value"], distance["precision"], distance["driving"]) == (80.0, 2.0, True)
    assert distance["tolerances"] == (0.1, -0.05) and distance["fake"] is None
    assert distance["texts"] == ["2X", "", "", "TYP", "", "", "", "REF"]
    hole = by_id["pmi-dim-2"]["values"]
    assert hole["value"] == 9.0 and hole["fake"] == 9.02 and hole["tolerances"] == (0.02, 0.0)
    assert [(by_id[c]["values"]["value"], by_id[c]["values"]["fake"])
            for c in ("pmi-dim-2-depth", "pmi-dim-2-cbore")] == [(10.0, "THRU"), (15.0, "THRU")]
    assert by_id["pmi-dim-3"]["values"]["coordinates"] == (12.5, -3.25, 100.0)


def test_materials_with_properties_units_and_links(part):
    steel, empty = part.materials()
    assert steel["name"] == "Steel S235" and steel["part_level"]
    # The reader keeps neither the measurement system nor the tensile strength a
    # document gives (both are written), so values and unit texts of the rest count.
    properties = {key: (value["value"], value["unit"])
                  for key, value in steel.items() if isinstance(value, dict)}
    assert properties == {
        "density": (7850.0, "kg/m^3"),
        "youngs_modulus": (2.1e11, "Pa"),
        "yield_strength": (2.35e8, "Pa"),
        "shear_modulus": (8.1e10, "Pa"),
        "poissons_ratio": (0.3, "1"),
        "thermal_conductivity": (54.0, "W/(m*K)"),
        "thermal_expansion": (1.2e-5, "1/K"),
        "specific_heat": (460.0, "J/(kg*K)"),
    }
    assert steel["linked"] == [{"identifier": uint(100), "source": source("Body.1")},
                               {"identifier": None, "source": source("Face.12")}]
    assert "tensile_strength" not in steel
    assert empty["linked"] == [] and "density" not in empty


def test_mapping_pairs_in_order(part):
    pairs = [(p["target"], p["original"]) for p in part.mapping()]
    assert [original["value"] for _, original in pairs] == [
        "Face.2", "Edge.7", "Body.1", "Edge.10", "Instance.Bolt"]
    assert pairs[0][0] == uint(102)
    assert pairs[1][0]["type"] == "ulonglong" and pairs[1][0]["value"] == 5000000000
    # The document writes both text kinds as "String": they read back as one.
    assert pairs[1][1] == source("Edge.7")
    assert pairs[2][0] == source("Tr\u00e4ger") and pairs[3][0] == source("Outline")
    frame = pairs[4][0]
    assert frame["type"] == "instance" and frame["value"]["name"] == "Frame.1"
    bolt = frame["value"]["identifier"]
    assert bolt["value"] == {"name": "Bolt.2", "identifier": uint(17)}


def test_part_data_of_another_kind_is_an_error(samples):
    folder, _ = samples
    document = kvoxml.open(folder / "part-visualization.xml")
    for read in (document.annotations, document.materials, document.mapping):
        with pytest.raises(kvoxml.Error) as raised:
            read()
        assert "no part data" in raised.value.message
