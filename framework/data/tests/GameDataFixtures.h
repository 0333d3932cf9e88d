#pragma once

// Inline containers in the packaged asset form, shared by the data-table tests.
namespace game::test {

// Table 0 "Cells" has one column of each type (and a second element column whose
// table does not exist); its rows hold ordinary and edge cells. Table 1 "Targets"
// holds rows that cells and links name.
inline constexpr const char* kCellsContainer = R"({
 "$type": "GameDataContainer",
 "bVornGameData": true,
 "AiAsset": null, "dataListTypes": null, "actorTypeList": null,
 "gameDataElements": [
  {"$type": "DataTypeElement", "dataName": "Cells", "exportName": "Cells",
   "typeNames": ["int","string","list","element","scene","ani","ai","texture","prefab","mesh","shader","color","curve","asset","float","sprite","nowhere"],
   "typeExports": ["A_Int","B_String","C_List","D_Data","E_Scene","F_Animation","G_Ai","H_Texture","I_Prefab","J_Mesh","K_Shader","L_Color32","M_AnimationCurve","N_Asset","O_Float","P_Sprite","Q_Data"],
   "typePropertys": ["","","","Targets","","","","","","","","","","","","","NoSuchTable"],
   "types": [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,3],
   "gameDataElements": [
    {"dataName": "Normal", "typeName": 0,
     "propertyValue": ["42","hello","1","T1","Scene01","Fly","Boss","Tex/a","Prefab/a","Mesh/a","Shader/a","255,128,0,255","2","Asset/a","00-00-80-3F","Icon_01-|-|-UI/Atlas/Items","T0"],
     "extraValues": [{"valueList": [3, 1]}], "extraLinks": [{"$ref": "1/1"}]},
    {"dataName": "Edges", "typeName": 0,
     "propertyValue": ["","","","Missing","","","Nobody","","","","","1,x,3,4,9","","","00-00-00-C0","","T1"],
     "extraValues": [], "extraLinks": []},
    {"dataName": "Odd", "typeName": 0,
     "propertyValue": [" -7 ","x","0","","","","","","","","","0,0,0,0","abc","","CD-CC-CC-3D","a-|-|-b-|-|-c",""],
     "extraValues": [], "extraLinks": []},
    {"dataName": "Bad", "typeName": 0,
     "propertyValue": ["abc","","x","T0","","","","","","","","300,-1,7,8","9","","3F-80-00-00-11","-|-|-",""],
     "extraValues": [], "extraLinks": []}
   ]},
  {"$type": "DataTypeElement", "dataName": "Targets", "exportName": "Targets",
   "typeNames": ["value"], "typeExports": ["Value_Int"], "typePropertys": [""], "types": [0],
   "gameDataElements": [
    {"dataName": "T0", "typeName": 1, "propertyValue": ["1"],
     "extraValues": [{"valueList": [3, 1]}, {"valueList": [5]}, {"valueList": [7, 8, 9]}],
     "extraLinks": [{"$ref": "1/1"}, {"$ref": "0/0"}, {"$ref": "0/3"}]},
    {"dataName": "T1", "typeName": 1, "propertyValue": ["2"], "extraValues": [], "extraLinks": []},
    {"dataName": "T1", "typeName": 1, "propertyValue": ["3"], "extraValues": [], "extraLinks": []}
   ]}
 ],
 "AnimationCurves": [
  {"keys": []},
  {"keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0, "tangentMode": 0, "weightedMode": 0, "inWeight": 0, "outWeight": 0}]},
  {"keys": [{"time": 1, "value": 2, "inTangent": 0.5, "outTangent": -0.5, "tangentMode": 1, "weightedMode": 3, "inWeight": 0.25, "outWeight": 0.75}]}
 ]
})";

// A row whose link slot points at a row that does not exist (an empty slot), and a
// float cell of three bytes, which only the asset form reads.
inline constexpr const char* kAssetOnlyContainer = R"({
 "gameDataElements": [
  {"dataName": "Only", "types": [14], "typePropertys": [""],
   "gameDataElements": [
    {"dataName": "R0", "typeName": 0, "propertyValue": ["00-00-80"],
     "extraValues": [{"valueList": [1, 2]}, {"valueList": [4, 5]}], "extraLinks": [{"$ref": "0/7"}, {"$ref": "0/0"}]}
   ]}
 ]
})";

}  // namespace game::test
