/*
 * Holds XML texts as string constants that the tests feed to the ad settings code, each one shaped
 * to exercise particular rules. The literals are raw, so an `&amp;` inside an address stays
 * escaped here and only an XML parser turns it into a plain `&`. Names are spelled in mixed case
 * on purpose of coverage, such as "unityad" beside "UnityAd" and "GAMECOMPLETE" beside
 * "GameComplete", and the root element differs between the full document and the small ones. Line
 * breaks inside the literals belong to the text, which matters where a stored copy is compared
 * with its constant byte for byte.
 */
#pragma once

#include <string>

namespace testing_support {

// A document that uses every part of the ad settings file.
inline const std::string kFullDocument = R"(<?xml version="1.0" encoding="utf-8"?>
<KIRO_SERVER>
  <ApplicationBrandName Value="Velmora" />
  <AdShowDelay Value="45.5" />
  <AdvertisementIcons>
    <DelayPerAd Value="5" />
    <Icons>
      <First><Icon Value="https://cdn.example/a.png?x=1&amp;y=2" /><PlayStoreURL Value="https://play.example/a?id=1&amp;ref=dd" /></First>
      <Second><Icon Value="https://cdn.example/b.png" /></Second>
    </Icons>
  </AdvertisementIcons>
  <Advertisement Name="GAMECOMPLETE" >
    <SkipCount>2</SkipCount>
    <AdvertisementType Name="unityad" ><Percentage>30</Percentage></AdvertisementType>
    <AdvertisementType Name="Vungle" ><Percentage>10</Percentage></AdvertisementType>
  </Advertisement>
  <Advertisement Name="SelectionScene" >
    <SkipCount>0</SkipCount>
    <AdvertisementType Name="IconAd" ><Percentage>0</Percentage></AdvertisementType>
  </Advertisement>
  <FailureStack>
    <AdvertisementType Name="AppLovin" />
    <Note />
    <AdvertisementType Name="unityad" />
  </FailureStack>
  <AdvertisementIDs>
    <AdvertisementID Name="UnityAd"><AdvertisementIDName Name="UnityAds"><Value>5000001</Value></AdvertisementIDName></AdvertisementID>
    <AdvertisementID Name="Chartboost">
      <AdvertisementIDName Name="AppID"><Value>cb-app-1</Value></AdvertisementIDName>
      <AdvertisementIDName Name="AppSignature"><Value>cbsignaturesecret0001</Value></AdvertisementIDName>
    </AdvertisementID>
    <AdvertisementID Name="Vungle">
      <AdvertisementIDName Name="VungleAppIDs"><Value>vg-app</Value></AdvertisementIDName>
      <AdvertisementIDName Name="VunglePlacementReferenceID"><Value>vg-int</Value></AdvertisementIDName>
      <AdvertisementIDName Name="VunglePlacementReferenceIDBanner"><Value>vg-ban</Value></AdvertisementIDName>
      <AdvertisementIDName Name="VunglePlacementReferenceIDRewarded"><Value>vg-rew</Value></AdvertisementIDName>
    </AdvertisementID>
  </AdvertisementIDs>
  <UpdateVersionDialogue><SkipCount>2</SkipCount><Text>New trucks!</Text><LiveVersion Value="1.3" /></UpdateVersionDialogue>
  <InformationDialogue><Heading>News</Heading><Text>Depot opens</Text><InformationVersion>2.5</InformationVersion></InformationDialogue>
  <PrivacyDialogue><Text>We care</Text><PrivacyURL>https://privacy.example/?a=1&amp;b=2</PrivacyURL></PrivacyDialogue>
</KIRO_SERVER>
)";

// Two small documents told apart by their brand and events.
inline const std::string kDocumentA = R"(<Velmora_SERVER><ApplicationBrandName Value="Velmora" />
<Advertisement Name="GameFail"><SkipCount>0</SkipCount><AdvertisementType Name="UnityAd"><Percentage>100</Percentage></AdvertisementType></Advertisement>
</Velmora_SERVER>)";

// Shares its brand with kDocumentA but no event: this one has GamePause and then GameComplete, the
// other only GameFail, so the list of event names is enough to tell which document was applied.
// The start test compares that list in document order, so renaming or swapping the events here
// breaks it. GamePause splits its share between two ad types, 70 + 30 = 100, while GameComplete
// gives all 100 to one. The show delay of 25 and the Chartboost entries have no counterpart in
// kDocumentA, so they also show whether values from one document remain after the other is loaded.
inline const std::string kDocumentB =
    R"(<Velmora_SERVER><ApplicationBrandName Value="Velmora" /><AdShowDelay Value="25" />
<Advertisement Name="GamePause"><SkipCount>1</SkipCount><AdvertisementType Name="AppLovin"><Percentage>70</Percentage></AdvertisementType><AdvertisementType Name="Vungle"><Percentage>30</Percentage></AdvertisementType></Advertisement>
<Advertisement Name="GameComplete"><SkipCount>0</SkipCount><AdvertisementType Name="Admob"><Percentage>100</Percentage></AdvertisementType></Advertisement>
<AdvertisementIDs><AdvertisementID Name="Chartboost"><AdvertisementIDName Name="AppID"><Value>cb-b</Value></AdvertisementIDName><AdvertisementIDName Name="AppSignature"><Value>cbsignaturesecret0002</Value></AdvertisementIDName></AdvertisementID></AdvertisementIDs>
</Velmora_SERVER>)";

// The brand file, with the game's brand "Velmora" and another one.
inline const std::string kBrandFile = R"(<ApplicationBrands><Brands>
  <Brand Name="Other"><FB_URL Value="https://fb.example/other" /></Brand>
  <Brand Name="Velmora">
    <MoreAppURL_Android Value="https://play.example/dev?id=1&amp;hl=en" />
    <MoreAppsURL_iOS Value="https://ios.example/dev" />
    <FB_URL Value="https://fb.example/v" />
    <Twitter_URL Value="https://tw.example/v" />
    <GPlus_URL Value="https://gp.example/v" />
    <Instagram_URL Value="" />
    <Youtube_URL Value="" />
    <AppLovinAppID Value="applovinsdkkeysecret-0001" />
  </Brand>
</Brands></ApplicationBrands>)";

}  // namespace testing_support
