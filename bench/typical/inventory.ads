--> STYLE : TORVANE
-- Stock keeping of a small warehouse: articles, their quantities and the
-- moves between the store rooms.
package Inventory is

   type T_ARTICLE_ID is range 1 .. 10_000;
   type T_ROOM is (E_MAIN, E_COLD, E_OUTSIDE);
   type T_QUANTITY is range 0 .. 1_000_000;

   type T_ARTICLE is record
      Id       : T_ARTICLE_ID;
      Name     : STRING (1 .. 20);
      Room     : T_ROOM;
      Quantity : T_QUANTITY;
      Minimum  : T_QUANTITY;
   end record;

   X_Unknown_Article : exception;
   X_Not_Enough      : exception;

   procedure Add (Article : in T_ARTICLE);

   procedure Remove (Id : in T_ARTICLE_ID);

   function Quantity_Of (Id : in T_ARTICLE_ID) return T_QUANTITY;

   procedure Take (Id     : in T_ARTICLE_ID;
                   Amount : in T_QUANTITY);

   procedure Put_Back (Id     : in T_ARTICLE_ID;
                       Amount : in T_QUANTITY);

   procedure Move (Id : in T_ARTICLE_ID;
                   To : in T_ROOM);

   function Below_Minimum return NATURAL;

   function Total (Room : in T_ROOM) return T_QUANTITY;

   procedure Report;

end Inventory;
